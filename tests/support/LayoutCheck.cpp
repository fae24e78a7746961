/*
 * Walks the widget tree of a window and lists layout faults as text: captions that do not fit,
 * controls that leave their holder or cross its border, and controls that overlap. The walk starts
 * at the window and goes down into each control that itself holds controls, comparing siblings at
 * every level in their holder's coordinates. Space for captions is asked of the widget's own
 * style, so the findings depend on the style and font in use. Geometry is read as it stands, so
 * the window must have its final layout beforehand.
 */
#include "support/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// One object serves one window and one run, since the problems gather in a member that is never
// emptied. The exceptions are held by reference and must outlive it.
class Checker {
public:
    Checker(QWidget* window, const QList<LayoutException>& exceptions)
        : window_(window), form_(window->objectName()), exceptions_(exceptions)
    {
    }

    QStringList run()
    {
        visit(window_);
        return problems_;
    }

private:
    // Qt gives its own helper children names with this prefix, such as the viewport of a scroll
    // area.
    static bool internal(const QWidget* widget) { return widget->objectName().startsWith(QLatin1String("qt_")); }

    // Controls inside a control (a list's viewport, a box's scroll bars) are
    // the control's own; a plain widget or frame holds controls, and so does
    // one of the tool's own kinds made from one (a drawing with its labels).
    static bool holdsControls(const QWidget* widget)
    {
        if (qobject_cast<const QGroupBox*>(widget))
            return true;
        const QMetaObject* kind = widget->metaObject();
        // Climbs from the tool's own classes to the first one whose name starts with Q. A class
        // made from QFrame ends at QFrame and counts as a holder, while one made from QLabel ends
        // at QLabel and does not, although QLabel itself derives from QFrame.
        while (kind && !QByteArray(kind->className()).startsWith('Q'))
            kind = kind->superClass();
        return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
    }

    // The caption or class name stands in for a missing object name, so that a problem with an
    // unnamed control can still be traced.
    QString nameOf(const QWidget* widget) const
    {
        if (!widget->objectName().isEmpty())
            return widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return QStringLiteral("label \"%1\"").arg(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return QStringLiteral("button \"%1\"").arg(button->text());
        return QString::fromLatin1(widget->metaObject()->className());
    }

    // An empty other asks about the control alone, for its place in the holder. Otherwise it names
    // the sibling that the control overlaps.
    bool excepted(const QWidget* control, const QString& other) const
    {
        for (const LayoutException& e : exceptions_) {
            if (e.window != form_)
                continue;
            // A pair matches in either order, because the walk meets siblings in child order and
            // not in the order of the exception. The reversed match is barred for an empty other,
            // which would otherwise fit an entry that has no control name.
            const bool pair = (e.control == control->objectName() && e.other == other)
                              || (!other.isEmpty() && e.other == control->objectName() && e.control == other);
            if (pair)
                return true;
        }
        return false;
    }

    void report(const QString& text) { problems_ << form_ + QStringLiteral(": ") + text; }

    // Width and height are judged apart, so one caption can give two problems.
    void fits(const QWidget* control, const QString& caption, QSize needed, QSize has)
    {
        if (needed.width() > has.width())
            report(QStringLiteral("%1 caption \"%2\" needs %3 px wide, has %4 px")
                       .arg(nameOf(control), caption)
                       .arg(needed.width())
                       .arg(has.width()));
        if (needed.height() > has.height())
            report(QStringLiteral("%1 caption \"%2\" needs %3 px high, has %4 px")
                       .arg(nameOf(control), caption)
                       .arg(needed.height())
                       .arg(has.height()));
    }

    void checkCaption(QWidget* widget)
    {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                return;
            // A wrapped label is measured at the width it has, so only its height can fall short.
            // An unwrapped one needs its full size hint.
            const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            fits(label, label->text(), needed, label->size());
            return;
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style takes its border and padding off the button, and the caption has to fit
            // into what remains.
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The mnemonic flag keeps the ampersand of a shortcut out of the measured width.
            QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            // The 4 px allow for the gap between icon and text, so a 16 px icon adds 20 px.
            if (!button->icon().isNull())
                needed.rwidth() += button->iconSize().width() + 4;
            fits(button, button->text(), needed, room.size());
            return;
        }
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            if (button->text().isEmpty())
                return;
            // The width holds the mark, its gap and the text; the height
            // the taller of the mark and the text (the focus frame may go).
            const bool radio = qobject_cast<QRadioButton*>(widget);
            const int mark = button->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, button);
            // With a 13 px mark and a 16 px font the control needs 16 px, even if its size hint
            // asks for more.
            const int height = std::max(mark, button->fontMetrics().height());
            fits(button, button->text(), {button->sizeHint().width(), height}, button->size());
            return;
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            const QRect title = frameRect(frame, QStyle::SC_GroupBoxLabel);
            // The right edge of a QRect is its last pixel, left + width - 1. A title at 8 that is
            // 93 px wide ends at pixel 100 and so needs 101 px, which a frame 100 px wide does not
            // have.
            if (!title.isEmpty() && title.right() >= frame->width())
                report(QStringLiteral("%1 caption \"%2\" needs %3 px wide, has %4 px")
                           .arg(nameOf(frame), frame->title())
                           .arg(title.right() + 1)
                           .arg(frame->width()));
            return;
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // A visible horizontal scroll bar lets the user reach the end of a long entry, so
            // cut-off text is no problem there.
            if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && list->horizontalScrollBar()->isVisible())
                return;
            const int room = list->viewport()->width();
            // An entry's text keeps this margin at each side (as the item views draw it).
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->item(row)->text();
                // With a margin of 3 px, a text of 90 px needs 96 px of the viewport.
                const int needed = list->fontMetrics().horizontalAdvance(text) + 2 * margin;
                if (needed > room)
                    report(QStringLiteral("%1 entry \"%2\" needs %3 px wide, has %4 px")
                               .arg(nameOf(list), text)
                               .arg(needed)
                               .arg(room));
            }
        }
    }

    static QRect frameRect(QGroupBox* frame, QStyle::SubControl part)
    {
        // An empty rectangle tells the callers that there is no caption to check.
        if (part == QStyle::SC_GroupBoxLabel && frame->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        // Both parts are named because the style places the frame line and the contents according
        // to whether there is a caption.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, part, frame);
    }

    // Where a holder's controls may lie: inside its border. A frame's top
    // line and caption are checked on their own, so its area reaches up to
    // its top edge.
    static QRect innerArea(QWidget* holder)
    {
        auto* frame = qobject_cast<QGroupBox*>(holder);
        if (!frame)
            return holder->contentsRect();
        const QRect all = holder->rect();
        const QRect contents = frameRect(frame, QStyle::SC_GroupBoxContents);
        // The area starts at the holder's top, which is 0, so its height is the last contents row
        // plus one. Contents from 20 to 99 give a height of 100 and an area from 0 to 99.
        return {contents.left(), all.top(), contents.width(), contents.bottom() + 1};
    }

    // Where a label, an option button or a check box draws its caption (and
    // mark), in its holder's coordinates; such a control has no ground of its
    // own, so a border under its caption runs through the text. Empty for
    // other controls, which cover what lies under them.
    static QRect captionRect(QWidget* widget)
    {
        QSize needed;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label that fills its own background hides a line under it, so it counts as a
            // covering control.
            if (label->text().isEmpty() || label->autoFillBackground())
                return {};
            needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                       : label->sizeHint();
            alignment = label->alignment();
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            if (button->text().isEmpty() || button->autoFillBackground())
                return {};
            needed = {button->sizeHint().width(), std::min(button->sizeHint().height(), button->height())};
        } else {
            return {};
        }
        // The caption is cut to the size of its control. A text that is too long is left to
        // checkCaption and is not reported again as crossing a border.
        needed = needed.boundedTo(widget->size());
        // The rectangle is aligned in the control's own coordinates and then moved by its
        // position, since the caller compares it with the holder's area.
        const QRect area = QStyle::alignedRect(widget->layoutDirection(), alignment, needed, widget->rect());
        return area.translated(widget->pos());
    }

    QList<QWidget*> shownControls(QWidget* holder) const
    {
        QList<QWidget*> controls;
        // Visibility is asked relative to the window, so a window that was never shown can still
        // be checked, while controls hidden on purpose stay out. Child windows are skipped because
        // their position is not relative to the holder.
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !internal(child) && child->isVisibleTo(window_))
                controls << child;
        return controls;
    }

    // The window itself is visited without a caption check, as only the children found here are
    // checked.
    void visit(QWidget* holder)
    {
        const QList<QWidget*> controls = shownControls(holder);
        const auto* frame = qobject_cast<QGroupBox*>(holder);
        const QRect title = frame ? frameRect(const_cast<QGroupBox*>(frame), QStyle::SC_GroupBoxLabel) : QRect();
        // The value 0 for a plain holder is never compared, since the test against the top line
        // also asks for a frame.
        const int lineTop = frame ? frameRect(const_cast<QGroupBox*>(frame), QStyle::SC_GroupBoxFrame).top() : 0;
        const QRect inside = innerArea(holder);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget* control = controls[i];
            checkCaption(control);
            // The border test on the caption runs only when this one reports nothing, so a control
            // that leaves its holder is not reported twice for the same misplacement.
            if (!holder->rect().contains(control->geometry()) && !excepted(control, QString()))
                report(QStringLiteral("%1 at %2,%3 %4x%5 extends past %6 (%7x%8)")
                           .arg(nameOf(control))
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(holder == window_ ? QStringLiteral("the window") : nameOf(holder))
                           .arg(holder->width())
                           .arg(holder->height()));
            else if (const QRect caption = captionRect(control); !caption.isEmpty() && !inside.contains(caption)
                     && !excepted(control, QString()))
                report(QStringLiteral("%1 caption at %2,%3 %4x%5 crosses the border of %6 (inside %7,%8 %9x%10)")
                           .arg(nameOf(control))
                           .arg(caption.x())
                           .arg(caption.y())
                           .arg(caption.width())
                           .arg(caption.height())
                           .arg(holder == window_ ? QStringLiteral("the window") : nameOf(holder))
                           .arg(inside.x())
                           .arg(inside.y())
                           .arg(inside.width())
                           .arg(inside.height()));
            // Neither of these two tests looks at the exceptions. With the frame line at 8, a
            // control at y 8 is reported and one at y 9 is not, unless it touches the caption.
            if (!title.isEmpty() && control->geometry().intersects(title))
                report(QStringLiteral("%1 overlaps the caption of %2").arg(nameOf(control), nameOf(holder)));
            else if (frame && control->y() <= lineTop)
                report(QStringLiteral("%1 at top %2 crosses the top line of %3 at %4")
                           .arg(nameOf(control))
                           .arg(control->y())
                           .arg(nameOf(holder))
                           .arg(lineTop));
            // Starting after i compares each pair once.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QWidget* other = controls[j];
                // Controls that only touch do not intersect: one covering x 0 to 49 and a
                // neighbour starting at 50 pass.
                if (control->geometry().intersects(other->geometry()) && !excepted(control, other->objectName()))
                    report(QStringLiteral("%1 overlaps %2").arg(nameOf(control), nameOf(other)));
            }
            // Other controls are not entered, so the inner parts of a list or an edit box are
            // never compared with each other.
            if (holdsControls(control))
                visit(control);
        }
    }

    QWidget* window_;
    QString form_;
    const QList<LayoutException>& exceptions_;
    QStringList problems_;
};

} // namespace

// Returns an empty list when nothing was found. The window must not be null, as its name is read
// at once to match the exceptions and to start each problem's text.
QStringList LayoutProblems(QWidget* window, const QList<LayoutException>& exceptions)
{
    return Checker(window, exceptions).run();
}
