/*
 * Converts the step table to and from the teach data file. Saving builds the whole item list
 * before anything is written, and reading fills a separate TeachDataRead that becomes the table
 * only through TakeTeachData, so a bad file cannot disturb the current steps. The two limits
 * functions make the limits text that goes with the steps.
 */
#include "teach/TeachDataFile.h"

#include "core/text/ItemList.h"
#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The reader looks for the two halves of this text separately, and the second decides whether a
// step has 13 or 12 items. Changing it here alone would make new files be refused or read out of
// step.
const char* const Header = "@Teach Mode Data File, include output";

ItemListWriter writerFor(const QString& limits, const TeachStep* steps, int count)
{
    ItemListWriter writer;
    writer.addText(Header).endWrite();
    writer.addText(limits).endWrite();
    for (int i = 0; i < count; ++i) {
        // The 13 items must keep the order in which readStep takes them by index: positions,
        // speeds, arc, then waits and output.
        const TeachStep& step = steps[i];
        for (float position : step.Pos)
            writer.addSingle(position);
        writer.addSingle(step.Speed).addSingle(step.Accel).addSingle(step.Decel);
        writer.addSingle(step.ArcRadius).addSingle(step.ArcStart).addSingle(step.ArcSweep);
        writer.addInteger(step.WaitInput).addInteger(step.WaitTime).addInteger(step.Output);
        writer.endWrite();
    }
    return writer;
}

bool readStep(ItemListReader& reader, TeachStep& step, bool withOutput)
{
    // All items are read before the step is touched, so a failure leaves it as it was.
    std::array<double, 13> values{};
    const int count = withOutput ? 13 : 12;
    for (int i = 0; i < count; ++i)
        if (!reader.readNumber(values[i]))
            return false;
    for (int axis = 0; axis < 4; ++axis)
        step.Pos[axis] = float(values[axis]);
    step.Speed = float(values[4]);
    step.Accel = float(values[5]);
    step.Decel = float(values[6]);
    step.ArcRadius = float(values[7]);
    step.ArcStart = float(values[8]);
    step.ArcSweep = float(values[9]);
    step.WaitInput = Basic::CInt(values[10]);
    step.WaitTime = Basic::CInt(values[11]);
    step.Output = withOutput ? Basic::CInt(values[12]) : int16_t(0);
    return true;
}

bool isJoystickWait(const TeachStep& step)
{
    const bool atZero = std::all_of(step.Pos.begin(), step.Pos.end(), [](float p) { return p == 0; });
    return atZero && (step.WaitTime != 0 || step.WaitInput != 0);
}

} // namespace

QByteArray TeachDataBytes(const QString& limits, const TeachStep* steps, int count)
{
    return writerFor(limits, steps, count).bytes();
}

bool SaveTeachData(const QString& path, const QString& limits, const TeachStep* steps, int count)
{
    return writerFor(limits, steps, count).save(path);
}

namespace {

TeachDataRead readFrom(ItemListReader& reader)
{
    TeachDataRead read;
    QString header;
    if (!reader.readText(header) || !header.contains("@Teach Mode Data File"))
        return read;
    const bool withOutput = header.contains("include output");
    if (!reader.readText(read.limits))
        return TeachDataRead{};
    while (!reader.atEnd()) {
        // Tested before the next step is read, so a file with exactly TeachTableSize steps still
        // passes.
        if (int(read.steps.size()) == TeachTableSize)
            return TeachDataRead{};
        TeachStep step;
        if (!readStep(reader, step, withOutput))
            return TeachDataRead{};
        read.steps.push_back(step);
        if (isJoystickWait(step))
            ++read.joystickWaits;
    }
    read.ok = true;
    return read;
}

} // namespace

TeachDataRead TeachDataOf(const QByteArray& bytes)
{
    ItemListReader reader(bytes);
    return readFrom(reader);
}

TeachDataRead ReadTeachData(const QString& path)
{
    ItemListReader reader = ItemListReader::fromFile(path);
    return readFrom(reader);
}

QString MouseTeachLimits(const std::array<QString, 8>& boxes)
{
    QString limits;
    for (int axis = 0; axis < 4; ++axis)
        limits += "," + boxes[axis] + "," + boxes[axis + 4];
    return limits;
}

// Steps with X from -1.5 to 3.2 give the limits 4 and -2; steps from 2 to 3 give 4 and 0, because
// both extremes start at 0. An empty table gives 1 and 0.
QString JoystickTeachLimits(const TeachStep* steps, int count)
{
    std::array<double, 2> largest{};
    std::array<double, 2> smallest{};
    for (int i = 0; i < count; ++i)
        for (int axis = 0; axis < 2; ++axis) {
            const double position = Basic::SingleValue(steps[i].Pos[axis]);
            largest[axis] = std::max(largest[axis], position);
            smallest[axis] = std::min(smallest[axis], position);
        }
    QString limits;
    for (int axis = 0; axis < 2; ++axis) {
        limits += "," + Basic::SingleText(float(std::floor(largest[axis]) + 1));
        limits += "," + Basic::SingleText(float(std::floor(smallest[axis])));
    }
    return limits;
}

QString UnreadableTeachDataText()
{
    return "Unreadable teach data file !!!";
}

QString CannotWriteText(const QString& path)
{
    return "Cannot write file " + path + " !!!";
}

// Call this only with an ok result: any other has no steps and would empty the table. Entries past
// the new count keep their old values, and only the count tells them apart.
void TakeTeachData(const TeachDataRead& read)
{
    TeachState& teach = Teach();
    teach.TeachLimits = read.limits;
    std::copy(read.steps.begin(), read.steps.end(), teach.TeachSteps.begin());
    teach.TeachStepCount = int16_t(read.steps.size());
}
