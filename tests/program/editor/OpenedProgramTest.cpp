// A program just read by Open counts as saved: New, Open and DONE ask nothing
// until the user changes it.
#include "EditorFixture.h"

#include "core/shell/WindowRegistry.h"
#include "program/model/ProgramState.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

const QString SaveQuestion = QStringLiteral("Save current program?");

// Answers the next file dialog with `path` ("" cancels it), again while the
// dialog stays open: it refuses a file its directory listing has not read yet.
void answerNextFileDialog(const QString& path)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto seen = std::make_shared<QPointer<QFileDialog>>();
    auto acted = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, path, seen, acted] {
        // Once its dialog has gone the timer ends: it never answers a later one.
        if (!*acted)
            *seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (*seen && (*seen)->isVisible()) {
            *acted = true;
            if (path.isEmpty()) {
                (*seen)->reject();
                return;
            }
            const QFileInfo file(path);
            (*seen)->setDirectory(file.absolutePath());
            (*seen)->selectFile(file.fileName());
            static_cast<QDialog*>(seen->data())->accept();
        } else if (*acted) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

class OpenedProgramTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("two.SRC"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\"@Kestrane Program File\"\r\n\"@App\"\r\n\"@\"\r\n"
                  "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"
                  "0,209,1,\"#Stop motion.\",\"%ST\r\n\"\r\n");
    }

    // Opens the file through the program window's Open.
    void openFile()
    {
        // The program before counts as saved: Open goes straight to its dialog.
        Prog().ProgSaved = -1;
        answerNextFileDialog(file);
        ASSERT_TRUE(RunWindowAction("frmProg", "btnOpen_Click"));
        ASSERT_EQ(rows(), (QStringList{Row::MainHeader, "#Begin all motion.", "#Stop motion.", Row::MainEnd}));
    }

    QTemporaryDir folder;
    QString file;
};

}  // namespace

TEST_F(OpenedProgramTest, NewOpenAndDoneAfterOpenAskNothingUntilTheProgramChanges)
{
    for (const QString command : {"btnNew_Click", "btnOpen_Click", "btnCancel_Click"}) {
        SCOPED_TRACE(command.toStdString());
        ASSERT_TRUE(open());
        openFile();
        EXPECT_EQ(Prog().ProgSaved, -1);
        messages.clear();
        if (command == "btnOpen_Click")
            answerNextFileDialog(QString());
        ASSERT_TRUE(RunWindowAction("frmProg", command));
        EXPECT_FALSE(messages.texts().contains(SaveQuestion)) << messages.texts().join('|').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A change after Open still counts.
    ASSERT_TRUE(open());
    openFile();
    window->progEdit()->appendPlainText(QStringLiteral("BG"));
    EXPECT_EQ(Prog().ProgSaved, 0);
    messages.clear();
    messages.answer(MsgResult::No);
    ASSERT_TRUE(RunWindowAction("frmProg", "btnNew_Click"));
    EXPECT_EQ(messages.texts(), QStringList{SaveQuestion});
}
