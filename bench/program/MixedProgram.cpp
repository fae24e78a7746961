/*
 * Generates the rows of artificial programs and prepares a program window's model that holds them
 * rebuilt. A benchmark's argument is turned into rows either of the mixed program, which cycles
 * through the statement kinds between a configuration and a subroutine section, or of equally long
 * linear statements. The rows then go to the BenchProgram constructor, which sets the shared axis
 * scales and registers the kinds before it rebuilds. The text depends only on indexes and sizes,
 * so the same argument gives the same program in every run.
 */
#include "MixedProgram.h"

#include "app/Application.h"
#include "program/model/RowGrammar.h"
#include "setup/AxisSetup.h"

#include <algorithm>
#include <functional>

namespace {

// The title row is included, so the builders below count from 1 and add 44 detail rows.
constexpr int kMultiRows = 45;

// The index wraps around the four letters, so 5 gives Y; it must not be negative.
QChar axis(int i)
{
    return QLatin1String("XYZW").at(i % 4);
}

// A kind comes round again 25 statements later, and 25 % 4 is 1, so its axes move on by one
// letter: the first detail row names Y for k = 0 and Z for k = 25.
QStringList homeRows(int k)
{
    QStringList rows{QStringLiteral("#Go Home.")};
    for (int i = 1; i < kMultiRows; ++i)
        rows << QStringLiteral("   ~ Find Edge, Axis %1, speed %2 in/s, accel 50 in/s^2, decel 20 in/s^2.")
                    .arg(axis(i + k))
                    .arg(i % 9 + 1);
    return rows;
}

// Speeds run from 1 to 7 and accelerations from 10 to 50 in steps of 10; the first detail row has
// speed 2 and acceleration 20.
QStringList parameterRows(int k)
{
    QStringList rows{QStringLiteral("#Motion Parameters.")};
    for (int i = 1; i < kMultiRows; ++i)
        rows << QStringLiteral("   ~ Parameters: Axis %1, speed %2 in/s, accel %3 in/s^2, decel 50 in/s^2.")
                    .arg(axis(i + k))
                    .arg(i % 7 + 1)
                    .arg(10 * (i % 5 + 1));
    return rows;
}

// Every third row has an interval of 16 ms, the others 8 ms. With k = 2, row 3 reads X 6 in, Y
// -3.5 in, 16 ms.
QStringList contourRows(int k)
{
    QStringList rows{QStringLiteral("#Contour Mode XY, Increment Displacement With Time Interval 8 ms.")};
    for (int i = 1; i < kMultiRows; ++i)
        rows << QStringLiteral("   ~ Axis X %1 in, Axis Y -%2.5 in, time interval %3 ms.")
                    .arg((i + k) % 9 + 1)
                    .arg(i % 4)
                    .arg(i % 3 == 0 ? 16 : 8);
    return rows;
}

// Odd rows jog by speed and even rows by distance, 22 of each, so both row forms alternate within
// one statement.
QStringList singleAxisRows(int k)
{
    QStringList rows{QStringLiteral("#Single Axis Move.")};
    for (int i = 1; i < kMultiRows; ++i)
        rows << (i % 2 ? QStringLiteral("   ~ jog, Axis %1, By speed %2 in/s, smoothness 0.").arg(axis(i + k)).arg(i % 6 + 2)
                       : QStringLiteral("   ~ jog, Axis %1, Incremental  %2 in, speed %3 in/s, accel 20 in/s^2, "
                                        "decel 20 in/s^2, smoothness 4.")
                             .arg(axis(i + k))
                             .arg(i + 1)
                             .arg(i % 5 + 1));
    return rows;
}

// Row 100 gives X 3 in, Y 22 in and speed 6. The remainders by 97 and 89 repeat together only
// after 8,633 rows, so no pair of positions recurs even in a statement of 8,000 rows.
QString linearRow(int i)
{
    return QStringLiteral("   ~ Linear, Vector Position, Axis X %1 in, Axis Y %2 in, speed %3 in/s, accel 100 in/s^2, "
                          "decel 100 in/s^2, smoothness 0.")
        .arg(i % 97)
        .arg(2 * (i % 89))
        .arg(i % 3 + 5);
}

// The count includes the title, which is added even when the count is 0 or 1.
QStringList linearRows(int count)
{
    QStringList rows{QStringLiteral("#XY Linear Interpolation, Incremental Displacement.")};
    for (int i = 1; i < count; ++i)
        rows << linearRow(i);
    return rows;
}

// The 25 kinds of the main program, in the order they cycle.
const std::vector<std::function<QStringList(int)>>& mainKinds()
{
    // Built on the first call and kept, so callers can hold the reference. One full cycle adds 254
    // rows: 225 from the five long kinds and 29 from the other twenty.
    static const std::vector<std::function<QStringList(int)>> kinds = {
        homeRows,
        parameterRows,
        contourRows,
        singleAxisRows,
        [](int) { return linearRows(kMultiRows); },
        [](int) {
            return QStringList{QStringLiteral("#XY Circular Move."),
                               QStringLiteral("   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, accel "
                                              "10 in/s^2, decel 10 in/s^2, smoothness 0, Axis XY. Dir +X, -Y, CCW.")};
        },
        [](int k) { return QStringList{QStringLiteral("#Wait %1 ms.").arg(k % 500 + 10)}; },
        [](int) { return QStringList{QStringLiteral("#Wait until input port #50 goes HIGH.")}; },
        [](int k) {
            return QStringList{QStringLiteral("#Mathematical Equation."), QStringLiteral("   ~C=C*2+%1.").arg(k),
                               QStringLiteral("   ~D=1.5.")};
        },
        [](int) { return QStringList{QStringLiteral("#PRINT POS{F8.2} {N}.")}; },
        [](int) {
            return QStringList{QStringLiteral("#User Interface."),
                               QStringLiteral("   ~ Prompt {SPEED} for variable (V1) input."),
                               QStringLiteral("   ~ Prompt {DIST} for axis Y incremental displacement input to Aux Port.")};
        },
        [](int) {
            return QStringList{QStringLiteral("#At speed."),
                               QStringLiteral("   ~ Hold execution until vector speed reaches 2.5 in/s.")};
        },
        [](int) { return QStringList{QStringLiteral("#Clear VXL Terminal Screen.")}; },
        [](int) { return QStringList{QStringLiteral("#Call Subroutine #INIT.")}; },
        [](int) { return QStringList{QStringLiteral("#Set Error Limit Axis X, Axis Y, Axis Z: (,250).")}; },
        [](int) { return QStringList{QStringLiteral("#Set PID Gains, Axis - X (10) (1) (100).")}; },
        [](int) { return QStringList{QStringLiteral("#Set Voltage Limit on Motor Command Output Axis X: (5) volt.")}; },
        [](int) { return QStringList{QStringLiteral("#Set Voltage Limit For Integrator Output Axis X: (-2.5).")}; },
        [](int) { return QStringList{QStringLiteral("#Begin motion - ZW.")}; },
        [](int) { return QStringList{QStringLiteral("#Incremental Position, X(1.5 in), Z(-2 in).")}; },
        [](int) {
            // The ratios stand in axis order with blanks for axes that are not slaves: Y gets 1.25
            // and W gets 3.
            return QStringList{
                QStringLiteral("#Electronic Gearing."),
                QStringLiteral("   ~ Master axis AUX W, slave axes YW with gear ratio ,1.25,,3 respectively.")};
        },
        [](int) { return QStringList{QStringLiteral("#Stop motion - Y and coordinated sequence no trippoint.")}; },
        [](int) { return QStringList{QStringLiteral("#Enable Drive (Low Output) - X.")}; },
        [](int k) {
            // These rows carry controller code as it stands, without the closing period of the
            // equation rows above.
            return QStringList{QStringLiteral("#VXL Source Code."), QStringLiteral("   ~JG %1").arg(1000 + k),
                               QStringLiteral("   ~X=1.5")};
        },
        [](int k) { return QStringList{QStringLiteral("#/ block %1.").arg(k)}; },
    };
    return kinds;
}

QStringList configurationSection()
{
    // Thirteen rows, the last one empty to set the section off from the main header. The error
    // limit and PID titles also occur in the main program; here they end in the word
    // Configuration.
    return {
        QString(Rows::ConfigHeader),
        QStringLiteral("#Configure Variable and Array, Format 10.4."),
        QStringLiteral("   ~ Declare variable(s) - A,B."),
        QStringLiteral("   ~ Declare array(s) - X[10]."),
        QStringLiteral("#Configure Position Format (-6.2)."),
        QStringLiteral("#Set Axes X,Y,Z,W, Acceleration (100,ACC,0,0), Deceleration (2.5,0,0,0)."),
        QStringLiteral("#Configure Motor Type (1,1,2,1)."),
        QStringLiteral("   ~ Motor OFF - Y."),
        QStringLiteral("#Configure Encoder."),
        QStringLiteral("   ~ Axis Z encoder type ( main, aux ) = ( 2, 4 ).Configuration."),
        QStringLiteral("#Set Error Limit Axis X, Axis Y: (500,) Configuration."),
        QStringLiteral("#Set PID Gains, Axis - XZ (10,,30) (1,,3) (100,,300) Configuration."),
        QString(),
    };
}

QStringList subroutineSection()
{
    // The main program's end row comes first, so this section also closes the main part. INIT is
    // the name that the call statement among the main kinds refers to.
    return {
        QString(Rows::MainEnd),
        QString(),
        QString(Rows::SubHeader),
        QStringLiteral("#Subroutine [INIT]."),
        QStringLiteral("#Wait 10 ms."),
        QStringLiteral("#End of Subroutine."),
    };
}

}  // namespace

// The members are already built when this body runs. The axis count goes into the shared App(),
// not into the member app that the file commands were given.
BenchProgram::BenchProgram(const QStringList& rows)
{
    App().MaxAxisIndex = 3;
    for (int a = 0; a < 4; ++a) {
        AxisSetup().SetupScale[a] = 1000;
        AxisSetup().CntlrScale[a] = 1000;
        AxisSetup().AxisUnitCode[a] = 0;
    }
    state->ParamVectorScale = 1000;
    // Kinds and rows must both be in place before seleEdit, which rebuilds the statements from the
    // rows. Doing it here keeps this first rebuild out of the timed loops.
    RegisterStatementKinds(kinds);
    list.setRows(rows);
    model.seleEdit();
    chooser.name = dir.filePath(QStringLiteral("bench.SRC"));
}

void BenchProgram::count(benchmark::State& bench) const
{
    bench.counters["statements"] = state->StatementCount;
    bench.counters["rows"] = list.count();
}

// For 1,000 rows the loop stops after 79 main statements, because the next one has 45 rows and
// would reach 1,007; the result has 962 rows. Below 65 rows no main statement fits, and the 20
// fixed rows are returned.
QStringList MixedProgram(int rows)
{
    QStringList program = configurationSection();
    program << QString(Rows::MainHeader);
    const QStringList tail = subroutineSection();
    for (int k = 0;; ++k) {
        const QStringList statement = mainKinds().at(std::size_t(k) % mainKinds().size())(k);
        // The tail is counted in advance, so the main end row and the subroutine always fit. The
        // loop ends at the first statement that is too long, without trying shorter kinds after
        // it.
        if (program.size() + statement.size() + tail.size() > rows)
            break;
        program << statement;
    }
    return program << tail;
}

// The header and end rows come on top of the total, and a remainder too short for a whole
// statement is dropped: 160 rows each in 8,000 make 50 statements. The rows per statement must be
// above 0, or the loop would not advance.
QStringList LinearStatements(int rowsPerStatement, int totalRows)
{
    QStringList program{QString(Rows::MainHeader)};
    for (int made = 0; made + rowsPerStatement <= totalRows; made += rowsPerStatement)
        program << linearRows(rowsPerStatement);
    return program << QString(Rows::MainEnd);
}

namespace {

// Divisible by each of the statement lengths in SameTotalSizes, so those programs are equally long
// and differ only in how the rows are divided.
constexpr int kSameTotal = 8000;

// The library calls these with one value per repetition, so they tell something only when a
// benchmark is repeated.
void minAndMax(benchmark::internal::Benchmark* b)
{
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

QStringList MixedOf(const benchmark::State& bench)
{
    return MixedProgram(int(bench.range(0)));
}

// The argument is the length of a statement, not of the program as in MixedOf.
QStringList SameTotalOf(const benchmark::State& bench)
{
    return LinearStatements(int(bench.range(0)), kSameTotal);
}

void MixedSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("rows")->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000);
    minAndMax(b);
}

// The programs go from 800 statements of 10 rows to a single one of 8,000, which shows whether the
// cost depends on the length of a statement.
void SameTotalSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("rowsPerStatement")->Arg(10)->Arg(160)->Arg(1000)->Arg(kSameTotal);
    minAndMax(b);
}
