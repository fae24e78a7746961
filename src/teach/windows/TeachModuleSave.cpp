/*
 * Shows a generated module in a code box and later writes the box's text, not the generated
 * string, to the file chosen. The caller runs the two steps in that order and must check for an
 * empty name in between.
 */
#include "teach/windows/TeachModuleSave.h"

#include "program/texteditor/CodeFiles.h"
#include "teach/TeachCode.h"
#include "teach/TeachDataFile.h"
#include "teach/TeachMessage.h"
#include "teach/windows/TeachFileChooser.h"

#include <QPlainTextEdit>

QString ShowModuleAndChooseFile(QWidget* owner, QPlainTextEdit* box, const std::optional<QString>& code)
{
    box->clear();
    if (!code) {
        TeachInform(NoMotionSegmentText());
        return {};
    }
    // The box holds lines; the file gets them back with CR LF.
    box->setPlainText(QString(*code).replace("\r\n", "\n"));
    return ChooseTeachFile(owner, TeachFileUse::WriteModule);
}

void WriteModuleFromBox(const QString& path, const QPlainTextEdit* box)
{
    if (!WriteModuleFile(path, box->toPlainText().replace("\n", "\r\n")))
        TeachInform(CannotWriteText(path));
}
