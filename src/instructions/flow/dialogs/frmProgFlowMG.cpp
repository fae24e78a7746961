/*
 * Builds a print statement piece by piece: the option buttons choose which boxes supply the next
 * item, btnAdd_Click() formats it and appends it to items_, and showListing() redraws the preview.
 * Undo, clear, setRow() and DONE all work on that same list, and btnDone_Click() turns it into
 * both the list row and the code. The port belongs to the whole statement, so its frame is enabled
 * only while items_ is empty.
 */
#include "instructions/flow/dialogs/frmProgFlowMG.h"

#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/flow/PrintStatement.h"
#include "instructions/flow/ReservedSigns.h"
#include "instructions/flow/dialogs/PlacedControl.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace PrintStatement;

namespace {

const QString FormName = QStringLiteral("frmProgFlowMG");
const QString AsciiRange = QStringLiteral("Please specify ASCII value 0 - 255 !!!");

// The values double as indexes into optMsg_. Float and String, less one, are the indexes into
// txtName_ and txtFormat_.
enum Kinds { Message = 0, Float = 1, String = 2, Character = 3 };

// A variable name: letters, digits and "_", then at most one index in brackets.
QString NameText(const QString& text)
{
    // Keeps the longest start of the text that fits, so a half-typed index survives: "ab[1"
    // becomes "AB[1", while "AB[1]C" is cut to "AB[1]" and "A-B" to "A". Capitals are made before
    // the match because the pattern knows no small letters. It can match nothing, so text without
    // a valid start gives an empty string.
    static const QRegularExpression form(QStringLiteral("^[A-Z0-9_]*(\\[[A-Z0-9_]*\\]?)?"));
    return form.match(InputFilter::WithoutControlCharacters(text).toUpper()).captured(0);
}

// A float format: digits and one point; a string width: digits.
QString FloatFormat(const QString& text)
{
    // Each part is optional, so unfinished input such as "6." passes while typing; "6.4.2" is cut
    // to "6.4".
    static const QRegularExpression form(QStringLiteral("^\\d*\\.?\\d*"));
    return form.match(text).captured(0);
}

QString Digits(const QString& text)
{
    // Stops at the first character that is no digit: "10.5" gives "10" and "-5" gives an empty
    // string.
    static const QRegularExpression form(QStringLiteral("^\\d*"));
    return form.match(text).captured(0);
}

}  // namespace

frmProgFlowMG::frmProgFlowMG(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("Print"), {6432, 5076}, QStringLiteral("Print - Message"), model)
{
    auto* define = Placed(new QGroupBox(QStringLiteral(" Define Print "), this), QStringLiteral("Frame1"),
                         {120, 60, 4215, 2535});
    static const char* const kinds[] = {"Message", "Float", "String", "ASCII Character (Code, 0-255)"};
    static const int tops[] = {300, 1020, 1440, 1920};
    for (int i = 0; i < 4; ++i) {
        optMsg_[std::size_t(i)] = Placed(new QRadioButton(QString::fromLatin1(kinds[i]), define),
                                        QStringLiteral("optMsg(%1)").arg(i),
                                        {120, tops[i], i == Character ? 3015 : 1215, 255});
        // clicked() follows the user's action and not setChecked(). The starting state therefore
        // has to be set by hand, which is why the variable boxes are disabled below to suit the
        // Message option.
        connect(optMsg_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { optMsg_Click(i); });
    }
    txtPrompt_ = Placed(new ValueBox(QStringLiteral("txtPrompt"), define), QStringLiteral("txtPrompt"),
                       {1440, 270, 2655, 315});
    txtPrompt_->setZeroClearing(false);
    txtPrompt_->setRule([this](const QString& typed) {
        QString warning;
        // The text that Checked() returns is used whether or not it also filled in a warning; the
        // warning is only shown.
        const QString text = ReservedSigns::Checked(InputFilter::FreeText(typed), 35,
                                                    QStringLiteral("Maximum 35 characters for message !!!"), warning);
        if (!warning.isEmpty())
            message(warning);
        return text;
    });
    Placed(new QLabel(QStringLiteral("Variable Name"), define), QStringLiteral("Label1(0)"), {1440, 720, 1695, 255});
    Placed(new QLabel(QStringLiteral("Format"), define), QStringLiteral("Label1(1)"), {3240, 720, 855, 255});
    for (int i = 0; i < 2; ++i) {
        // The offset of one skips the message row: 1020 - 30 = 990 for the float boxes and 1440 -
        // 30 = 1410 for the string boxes. The boxes are 315 high and the buttons 255, so half the
        // difference, 30, lines up their centres.
        const int top = tops[i + 1] - 30;
        txtName_[std::size_t(i)] = Placed(new ValueBox(QStringLiteral("txtName(%1)").arg(i), define),
                                         QStringLiteral("txtName(%1)").arg(i), {1440, top, 1695, 315});
        txtName_[std::size_t(i)]->setZeroClearing(false);
        txtName_[std::size_t(i)]->setRule(&NameText);
        txtName_[std::size_t(i)]->setEnabled(false);
        txtFormat_[std::size_t(i)] = Placed(new ValueBox(QStringLiteral("txtFormat(%1)").arg(i), define),
                                           QStringLiteral("txtFormat(%1)").arg(i), {3240, top, 855, 315});
        txtFormat_[std::size_t(i)]->setZeroClearing(false);
        txtFormat_[std::size_t(i)]->setRule(i == 0 ? &FloatFormat : &Digits);
        txtFormat_[std::size_t(i)]->setEnabled(false);
    }
    txtFormat_[0]->setText(QStringLiteral("6.4"));
    txtFormat_[1]->setText(QStringLiteral("10"));
    asciiCode_ = Placed(new ValueBox(QStringLiteral("asciiCode"), define), QStringLiteral("asciiCode"),
                       {3240, 1890, 855, 315});
    asciiCode_->setMaxLength(3);
    asciiCode_->setText(QStringLiteral("0"));
    asciiCode_->setKeyDown([this](QKeyEvent*) { codeTyped_ = true; });
    asciiCode_->setRule([this](const QString& text) {
        QString code = text;
        const double value = Basic::Val(code);
        // Values from 0 to 255 pass. With 256 the message appears and the box is emptied, and
        // btnAdd_Click() refuses an empty code.
        if (value < 0 || value > 255) {
            message(AsciiRange);
            code.clear();
        }
        return Digits(code);
    });

    portFrame_ = Placed(new QGroupBox(QStringLiteral(" COM Port "), this), QStringLiteral("Frame2"),
                       {4440, 60, 1875, 1095});
    static const char* const ports[] = {"Main", "Auxiliary"};
    for (int i = 0; i < 2; ++i) {
        comPort_[std::size_t(i)] = Placed(new QRadioButton(QString::fromLatin1(ports[i]), portFrame_),
                                         QStringLiteral("comPort(%1)").arg(i), {240, 300 + i * 360, 1455, 255});
        connect(comPort_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { comPort_Click(i); });
    }
    comPort_[0]->setChecked(true);

    btnAdd_ = Placed(new QPushButton(QStringLiteral("&ADD"), this), QStringLiteral("btnAdd"), {4440, 1260, 1875, 375});
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    // Lets eventFilter() see the key presses of the ADD button before the button handles them.
    btnAdd_->installEventFilter(this);
    auto* undo = Placed(new QPushButton(QStringLiteral("&UNDO"), this), QStringLiteral("btnUndo"),
                       {4440, 1710, 1875, 375});
    connect(undo, &QPushButton::clicked, this, &frmProgFlowMG::btnUndo_Click);
    auto* clear = Placed(new QPushButton(QStringLiteral("C&LEAR"), this), QStringLiteral("btnClear"),
                        {4440, 2160, 1875, 375});
    connect(clear, &QPushButton::clicked, this, &frmProgFlowMG::btnClear_Click);

    QLabel* caption = addLabel(QStringLiteral("Label2"), QStringLiteral("Print listings:"), 120, 2700, 2000, 255);
    txtPrint_ = Placed(new QPlainTextEdit(this), QStringLiteral("txtPrint"), {120, 2970, 6195, 1215});
    txtPrint_->setReadOnly(true);
    caption->setBuddy(txtPrint_);

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1560, 4320, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3180, 4320, 1455, 375);
    addHelpButton(4800, 4320, 1455, 375);

    optMsg_[Message]->setChecked(true);
    // Needs comPort_ and txtPrint_, both created above, because the listing depends on the port as
    // well as on the items.
    showListing();
    txtPrompt_->setFocus();
}

bool frmProgFlowMG::auxiliary() const
{
    // The two port buttons share one parent and so exclude each other; testing the second is
    // enough.
    return comPort_[1]->isChecked();
}

void frmProgFlowMG::showListing()
{
    // The text is rebuilt as a whole and not extended, so each change of items_ must be followed
    // by this call.
    txtPrint_->setPlainText(Listing(items_, auxiliary()));
}

void frmProgFlowMG::optMsg_Click(int Index)
{
    if (Index != Character) {
        txtPrompt_->setEnabled(Index == Message);
        for (int i = 0; i < 2; ++i) {
            // Float (1) enables pair 0 and String (2) enables pair 1; Message (0) matches neither
            // pair and disables both.
            txtName_[std::size_t(i)]->setEnabled(Index == i + 1);
            txtFormat_[std::size_t(i)]->setEnabled(Index == i + 1);
        }
    }
    // Index - 1 is reached only for Float and String, so it is 0 or 1 and never falls outside the
    // array.
    QWidget* focus = Index == Message ? static_cast<QWidget*>(txtPrompt_)
        : Index == Character          ? static_cast<QWidget*>(asciiCode_)
                                      : static_cast<QWidget*>(txtName_[std::size_t(Index - 1)]);
    focus->setFocus();
}

void frmProgFlowMG::comPort_Click(int Index)
{
    if (Index != 1)
        return;
    const ProgramList& list = model().list();
    // A negative result means that no row configures the port. The message is advice only: the
    // auxiliary port stays selected.
    if (list.findContaining(QLatin1String("#Configure Port 2"), 1) < 0)
        message(QStringLiteral("Please make sure auxiliary communication port is configured before use.To configure "
                               "communication port 2, choose option, advance programming, click on configuration "
                               "group and then click communication"));
}

// Each refusal returns before items_ is touched, so false means that the list, the listing and the
// port frame are as they were. btnDone_Click() relies on this result when nothing has been added
// yet.
bool frmProgFlowMG::btnAdd_Click()
{
    QString item;
    if (optMsg_[Message]->isChecked()) {
        item = MessageItem(txtPrompt_->text());
    } else if (optMsg_[Float]->isChecked() || optMsg_[String]->isChecked()) {
        // The same index picks the name box and its format box: 0 for a float, 1 for a string.
        const int box = optMsg_[Float]->isChecked() ? 0 : 1;
        if (txtName_[std::size_t(box)]->text().isEmpty()) {
            message(QStringLiteral("Please specify variable name !!!"));
            return false;
        }
        if (txtFormat_[std::size_t(box)]->text().isEmpty()) {
            message(QStringLiteral("Please specify format !!!"));
            return false;
        }
        item = box == 0 ? FloatItem(txtName_[0]->text(), txtFormat_[0]->text())
                        : StringItem(txtName_[1]->text(), txtFormat_[1]->text());
    } else {
        if (asciiCode_->text().isEmpty()) {
            message(AsciiRange);
            return false;
        }
        item = CharacterItem(asciiCode_->text());
    }
    items_.append(item);
    portFrame_->setEnabled(false);
    showListing();
    return true;
}

void frmProgFlowMG::btnUndo_Click()
{
    // removeLast() must not be called on an empty list.
    if (items_.isEmpty())
        return;
    items_.removeLast();
    // Undoing the only item frees the port choice again; with two items the first undo leaves it
    // locked.
    if (items_.isEmpty())
        portFrame_->setEnabled(true);
    showListing();
}

void frmProgFlowMG::btnClear_Click()
{
    txtPrompt_->clear();
    for (int i = 0; i < 2; ++i) {
        txtName_[std::size_t(i)]->clear();
        // The formats are emptied too and do not return to 6.4 and 10, so ADD asks for a format
        // until one is typed. The character code keeps its text.
        txtFormat_[std::size_t(i)]->clear();
    }
    items_.clear();
    portFrame_->setEnabled(true);
    showListing();
}

bool frmProgFlowMG::eventFilter(QObject* watched, QEvent* event)
{
    // Once a key has been pressed in the character-code box, typing that reaches the ADD button is
    // sent back to that box. Returning true swallows the key, so a space extends the code and does
    // not press the button.
    if (watched == btnAdd_ && event->type() == QEvent::KeyPress && codeTyped_) {
        auto* key = static_cast<QKeyEvent*>(event);
        asciiCode_->setFocus();
        if (key->key() == Qt::Key_Backspace) {
            // chopped() must not be given more characters than there are, hence the qMin: "65"
            // becomes "6" and an empty box stays empty.
            asciiCode_->setText(asciiCode_->text().chopped(qMin<qsizetype>(1, asciiCode_->text().size())));
            return true;
        }
        // Keys without printable text, such as Return, fall through to the base filter.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            asciiCode_->setText(asciiCode_->text() + key->text().toUpper());
            return true;
        }
    }
    return InstructionDialog::eventFilter(watched, event);
}

void frmProgFlowMG::btnDone_Click()
{
    // With an empty list DONE first adds what the boxes hold, so a statement of one item needs no
    // ADD. Once items_ holds something, text still standing in the boxes is left out.
    if (items_.isEmpty() && !btnAdd_Click())
        return;
    // Asked only after the items are settled, so a refused item brings no question. An answer
    // other than Yes means no line feed.
    const bool lineFeed = message(QStringLiteral("Add carriage return line feed to PRINT statement?"),
                                  MsgButtons::YesNo, MsgIcon::None)
        == MsgResult::Yes;
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = 1;
    // Row and code are built from the same three values and so describe the same statement.
    done.record.StmtText = ListRow(items_, auxiliary(), lineFeed);
    done.record.CmdText = DoneCode(items_, auxiliary(), lineFeed);
    done.rows = QStringList{done.record.StmtText};
    done.formName = FormName;
    finishStatement(done);
}

void frmProgFlowMG::setRow(const QString& row)
{
    const Line line = ReadRow(row);
    if (line.auxiliary) {
        comPort_[1]->setChecked(true);
        // setChecked() does not emit clicked(), so the check for a configured port is called
        // directly.
        comPort_Click(1);
    }
    // Splits a coded item into the text before the brace, the kind letter and the rest: "AB{F6.4}"
    // gives "AB", "F" and "6.4". Inside the brackets the "^" is an ordinary character because it
    // does not stand first.
    static const QRegularExpression codeForm(QStringLiteral("^(.*)\\{([FS^])(.*)\\}$"));
    // Items of one kind share their boxes, so a later item overwrites an earlier one and the boxes
    // end up with the last of each kind.
    for (const QString& item : line.items) {
        const QRegularExpressionMatch code = codeForm.match(item);
        if (item.startsWith(u'"')) {
            // Drops the first and the last character, the quotes: for "HI" with its quotes the
            // size is 4, and mid(1, 2) leaves HI.
            txtPrompt_->setText(item.mid(1, item.size() - 2));
        } else if (code.captured(2) == QLatin1String("^")) {
            asciiCode_->setText(code.captured(3));
        } else {
            // An item that is neither quoted nor a character code goes to the string boxes unless
            // its letter is F.
            const int box = code.captured(2) == QLatin1String("F") ? 0 : 1;
            txtName_[std::size_t(box)]->setText(code.captured(1));
            txtFormat_[std::size_t(box)]->setText(code.captured(3));
        }
    }
    // Filling the boxes adds nothing to the statement; the items come over from the row as they
    // are.
    items_ = line.items;
    portFrame_->setEnabled(items_.isEmpty());
    showListing();
}
