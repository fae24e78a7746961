// The scope data file's columns and name, and the graph's points behind it.
#include "support/QtPrinting.h"
#include "tools/scope/ScopeDataFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills a graph through its own write cursor. There must be at least one set, and the first set's
// length is taken as the length of all.
PlotData graphOf(const std::vector<std::vector<float>>& sets)
{
    PlotData graph;
    graph.NumSets = int(sets.size());
    graph.NumPoints = int(sets.front().size());
    graph.AutoInc = 1;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        // Sets and points count from 1. The point has to go back to 1 for each set, because
        // AutoInc has moved it past the end of the one before.
        graph.ThisSet = int(set) + 1;
        graph.ThisPoint = 1;
        for (const float value : sets[set])
            graph.setGraphData(value);
    }
    return graph;
}

} // namespace

TEST(ScopeDataFile, ColumnsOfTwoSets)
{
    // The second set becomes the second column, so each line of the file holds one point of both
    // sets. Values carry a leading blank or minus sign and a trailing blank.
    const PlotData graph = graphOf({{7, 1234, -0.25f}, {-12, 0, 12.5f}});
    EXPECT_EQ(ScopeDataFileText({"Position Error Y", "Stop Code Z"}, graph),
              "@DAQ: Kestrane VXL, data Acquisition - scope1\r\n"
              "Position Error Y    Stop Code Z\r\n"
              " 7                        -12 \r\n"
              " 1234                      0 \r\n"
              "-0.25                     12.5 \r\n");
}

TEST(ScopeDataFile, OneSetAndLargeValues)
{
    // 1234 is written with plain digits, but 1e7 takes the exponent form "1E+07".
    const PlotData graph = graphOf({{1234, 1e7f, -5}});
    EXPECT_EQ(ScopeDataFileText({"Position X"}, graph),
              "@DAQ: Kestrane VXL, data Acquisition - scope1\r\nPosition X\r\n 1234 \r\n 1E+07 \r\n-5 \r\n");
}

TEST(ScopeDataFile, NamesWithoutADotInTheirLastPartGetTheExtension)
{
    // Only the part behind the last slash counts, so the dot in "data.d" does not stop the
    // extension from being added. A dot at the very end does count as one, and "run1." stays as it
    // is.
    struct Case {
        const char* name;
        const char* completed;
    } cases[] = {
        {"/tmp/data.d/run1", "/tmp/data.d/run1.DAQ"},
        {"/tmp/run1.txt", "/tmp/run1.txt"},
        {"run1", "run1.DAQ"},
        {"/tmp/run1.", "/tmp/run1."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompletedDataFileName(c.name), c.completed) << c.name;
}

TEST(ScopeDataFile, AFolderThatIsMissingFailsTheWrite)
{
    QTemporaryDir dir;
    // The folder "missing" was never created. The write must report this by returning false and
    // not create the folder itself.
    EXPECT_FALSE(SaveScopeDataFile(dir.filePath("missing/run.DAQ"), {"Position X"}, graphOf({{1, 2}})));
    EXPECT_TRUE(SaveScopeDataFile(dir.filePath("run.DAQ"), {"Position X"}, graphOf({{1, 2}})));
    QFile file(dir.filePath("run.DAQ"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read without text mode, so the comparison covers the exact line ends on disk.
    EXPECT_EQ(file.readAll(), "@DAQ: Kestrane VXL, data Acquisition - scope1\r\nPosition X\r\n 1 \r\n 2 \r\n");
}

TEST(PlotData, WritesOutsideTheGraphAreDroppedAndAutoIncMoves)
{
    PlotData graph;
    graph.NumSets = 2;
    graph.NumPoints = 2;
    graph.AutoInc = 1;
    graph.ThisSet = 2;
    // The values 1 and 2 fill set 2. The third finds the cursor behind the last point and is
    // dropped; it does not run over into another set, as the zeros of set 1 show.
    for (const float value : {1.0f, 2.0f, 3.0f})
        graph.setGraphData(value);
    EXPECT_EQ(graph.points(2), (std::vector<float>{1, 2}));
    EXPECT_EQ(graph.points(1), (std::vector<float>{0, 0}));
    // Set 3 lies outside a graph of two sets: the write has no effect and the read gives 0.
    graph.ThisSet = 3;
    graph.ThisPoint = 1;
    graph.setGraphData(7);
    EXPECT_EQ(graph.graphData(), 0.0f);
    // With AutoInc at 0, reading leaves ThisPoint where it was.
    graph.AutoInc = 0;
    graph.ThisSet = 2;
    graph.ThisPoint = 2;
    EXPECT_EQ(graph.graphData(), 2.0f);
    EXPECT_EQ(graph.ThisPoint, 2);
    // An interval of 0 is raised to 1, so the axis never steps by nothing.
    graph.TickEvery = 0;
    EXPECT_EQ(graph.tickInterval(), 1);
}
