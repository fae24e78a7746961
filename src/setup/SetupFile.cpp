/*
 * Carries the set-up table to and from its file by way of a plain record. Saving copies the table
 * into a SetupFileRecord and streams that through one writer, whether bytes or a file on disk are
 * wanted. Reading pulls the items back in the same order, checks each one, and hands out a record
 * only when the whole file passes. The table is therefore untouched until ApplySetupFileRecord is
 * called with a complete record.
 */
#include "setup/SetupFile.h"

#include "core/text/ItemList.h"
#include "core/text/Rounding.h"
#include "setup/ScaleBox.h"

#include <cmath>

namespace {

template <typename T, typename Add>
void writeLine(ItemListWriter& writer, const PerAxis<T>& column, Add add)
{
    // One call writes all four rows, in use or not, and closes the line.
    for (const T& value : column)
        add(value);
    writer.endWrite();
}

// One item of a column; `optional` allows an empty item (unset).
class ColumnReader {
public:
    explicit ColumnReader(ItemListReader& reader) : reader_(reader) {}

    // An empty item clears the value and succeeds only where `optional` allows it, so the target
    // can change even when the read fails.
    bool number(OptionalNumber& value, bool optional)
    {
        QString text;
        if (!reader_.readText(text))
            return false;
        if (text.isEmpty()) {
            value.reset();
            return optional;
        }
        bool ok = false;
        const double parsed = text.toDouble(&ok);
        if (!ok || !std::isfinite(parsed))
            return false;
        value = parsed;
        return true;
    }

    bool number(double& value)
    {
        OptionalNumber read;
        if (!number(read, false))
            return false;
        value = *read;
        return true;
    }

    bool whole(int& value, int low, int high)
    {
        double read = 0;
        // The fraction and the limits are tested while the number is still a double, so 2.5 is
        // refused and the cast to int sees only values within low to high.
        if (!number(read) || read != std::floor(read) || read < low || read > high)
            return false;
        value = static_cast<int>(read);
        return true;
    }

    bool name(QString& value)
    {
        // An empty name passes, as an axis need not have a unit name of its own.
        if (!reader_.readText(value) || value.size() > 3)
            return false;
        for (const QChar c : value)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return false;
        return true;
    }

private:
    ItemListReader& reader_;
};

// The limit gets the same rounding as the scales compared with it; otherwise the largest scale,
// read back as 2147484000, would exceed 2147483647.
const double LargestStoredScale = Basic::SingleValue(static_cast<float>(MaxScale));

bool inRange(const OptionalNumber& value, double low, double high)
{
    // An unset value counts as in range, so optional columns need no separate test.
    return !value || (*value >= low && *value <= high);
}

} // namespace

SetupFileRecord SetupFileRecordOf(const AxisSetupTable& t, int maxAxisIndex)
{
    // The values are copied as they stand; the range checks happen on reading.
    SetupFileRecord r;
    r.maxAxisIndex = maxAxisIndex;
    r.unitCode = t.AxisUnitCode;
    r.scale = t.SetupScale;
    r.motorType = t.AxisMotorType;
    r.kp = t.AxisKP;
    r.ki = t.AxisKI;
    r.kd = t.AxisKD;
    r.fv = t.AxisFV;
    r.fa = t.AxisFA;
    r.encoder = t.AxisEncoder;
    r.auxEncoder = t.AxisAuxEncoder;
    r.ks = t.AxisKS;
    r.smooth = t.AxisSmooth;
    r.userUnit = t.AxisUserUnit;
    return r;
}

ItemListWriter setupFileWriter(const SetupFileRecord& r)
{
    ItemListWriter w;
    auto integer = [&](long long v) { w.addInteger(v); };
    auto single = [&](float v) { w.addSingle(v); };
    // Unset and 0 stay distinct: unset becomes an empty item, which reads back as unset.
    auto optional = [&](const OptionalNumber& v) {
        if (v)
            w.addDouble(*v);
        else
            w.addUnset();
    };
    // No endWrite follows, so the axis count shares its line with the four unit codes. The order
    // of the writes below is the file format, and ReadSetupFile must be changed along with it.
    w.addInteger(r.maxAxisIndex);
    writeLine(w, r.unitCode, integer);
    writeLine(w, r.scale, single);
    writeLine(w, r.motorType, integer);
    writeLine(w, r.kp, optional);
    writeLine(w, r.ki, optional);
    writeLine(w, r.kd, single);
    writeLine(w, r.fv, optional);
    writeLine(w, r.fa, single);
    writeLine(w, r.encoder, optional);
    writeLine(w, r.auxEncoder, integer);
    writeLine(w, r.ks, optional);
    writeLine(w, r.smooth, integer);
    writeLine(w, r.userUnit, [&](const QString& v) { w.addText(v); });
    return w;
}

QByteArray SetupFileBytes(const SetupFileRecord& record)
{
    return setupFileWriter(record).bytes();
}

bool SaveSetupFile(const QString& path, const SetupFileRecord& record)
{
    return setupFileWriter(record).save(path);
}

std::optional<SetupFileRecord> ReadSetupFile(const QByteArray& bytes)
{
    ItemListReader reader(bytes);
    // Both names work on one reading position, since the column reader holds a reference; this
    // lets atEnd below see what the columns consumed.
    ColumnReader in(reader);
    SetupFileRecord r;
    int whole = 0;
    double value = 0;
    if (!in.whole(r.maxAxisIndex, 0, AxisRowCount - 1))
        return std::nullopt;
    auto wholeColumn = [&](PerAxis<int16_t>& column, int low, int high) {
        for (int16_t& item : column) {
            if (!in.whole(whole, low, high))
                return false;
            item = static_cast<int16_t>(whole);
        }
        return true;
    };
    auto singleColumn = [&](PerAxis<float>& column) {
        for (float& item : column) {
            if (!in.number(value))
                return false;
            item = static_cast<float>(value);
            // The value is tested again after narrowing, because 1E39 is finite as a double but
            // too large for a float.
            if (!std::isfinite(item))
                return false;
        }
        return true;
    };
    auto optionalColumn = [&](PerAxis<OptionalNumber>& column) {
        for (OptionalNumber& item : column)
            if (!in.number(item, true))
                return false;
        return true;
    };
    // The `||` chain runs left to right and stops at the first failure, so it also fixes the
    // reading order, which has to match setupFileWriter. A column moved here would take another
    // column's items.
    if (!wholeColumn(r.unitCode, -1, 4) || !singleColumn(r.scale) || !wholeColumn(r.motorType, -32768, 32767)
        || !optionalColumn(r.kp) || !optionalColumn(r.ki) || !singleColumn(r.kd) || !optionalColumn(r.fv)
        || !singleColumn(r.fa) || !optionalColumn(r.encoder) || !wholeColumn(r.auxEncoder, 0, 12)
        || !optionalColumn(r.ks))
        return std::nullopt;
    for (uint8_t& item : r.smooth) {
        if (!in.whole(whole, 0, 255))
            return std::nullopt;
        item = static_cast<uint8_t>(whole);
    }
    for (QString& item : r.userUnit)
        if (!in.name(item))
            return std::nullopt;
    // Items left over mean a file of another layout, even if everything so far was valid.
    if (!reader.atEnd())
        return std::nullopt;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        const OptionalNumber& encoder = r.encoder[axis];
        // The column read already limited the auxiliary type to 0 to 12, so divisibility by 4
        // leaves 0, 4, 8 and 12. A main encoder of 1.5 lies in range but fails the whole-number
        // test.
        if (r.auxEncoder[axis] % 4 != 0 || !inRange(encoder, 0, 3) || (encoder && *encoder != std::floor(*encoder)))
            return std::nullopt;
        // The file holds a scale in 7 significant digits: the largest count
        // is written, and read back, as 2.147484E+09.
        if (axis <= r.maxAxisIndex && !(r.scale[axis] > 0 && Basic::SingleValue(r.scale[axis]) <= LargestStoredScale))
            return std::nullopt;
    }
    return r;
}

void ApplySetupFileRecord(const SetupFileRecord& r, AxisSetupTable& t)
{
    // All four rows are replaced, including those above the record's axis count. The count itself
    // is not applied here, so the caller has to deal with maxAxisIndex.
    t.AxisUnitCode = r.unitCode;
    t.SetupScale = r.scale;
    t.AxisMotorType = r.motorType;
    t.AxisKP = r.kp;
    t.AxisKI = r.ki;
    t.AxisKD = r.kd;
    t.AxisFV = r.fv;
    t.AxisFA = r.fa;
    t.AxisEncoder = r.encoder;
    t.AxisAuxEncoder = r.auxEncoder;
    t.AxisKS = r.ks;
    t.AxisSmooth = r.smooth;
    t.AxisUserUnit = r.userUnit;
}

QString SetupFileAxisCountMessage(int fileMaxAxisIndex, int axisCount)
{
    // The first number is an index and the second already a count: index 2 with 4 axes reads
    // "3-axis" and "4 axes".
    return QStringLiteral("Setup file is for %1-axis system. Controller has %2 axes !!!")
        .arg(fileMaxAxisIndex + 1)
        .arg(axisCount);
}
