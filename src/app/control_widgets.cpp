/*
 * Builds the Qt widget for each control of the design. CreateWidget picks the widget class by the
 * control's kind. CreateControlWidget names the widget after the control, gives it the design font
 * and places it in its rectangle. Captions are separate bold labels, and NameByCaption ties one to
 * its control.
 */
#include "control_widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "clickable_label.h"
#include "frame_box.h"
#include "lines_model.h"
#include "plot_canvas.h"

namespace skua::app {

namespace {

constexpr double kDesignPointSize = 9;

QListView* CreateListView(const ListControl& list, QWidget* parent) {
    auto* view = new QListView(parent);
    // The model is parented to the view, so it is deleted along with it.
    view->setModel(new LinesModel(view));
    // Uniform item sizes let the view size every row from one, instead of measuring each line.
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(list.multiSelect ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar and no eliding, a line wider than the list is cut off at its
    // edge.
    view->setTextElideMode(Qt::ElideNone);
    return view;
}

QWidget* CreateWidget(const Control& c, QWidget* parent) {
    switch (c.kind) {
        case ControlKind::Frame:
            return new FrameBox(parent);
        case ControlKind::Label: {
            auto* label = new ClickableLabel(parent);
            // Plain text, so text that looks like markup is shown as typed.
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::TextBox:
            return new QLineEdit(parent);
        case ControlKind::PasswordBox: {
            auto* box = new QLineEdit(parent);
            box->setEchoMode(QLineEdit::Password);
            box->setStyleSheet("lineedit-password-character: 42");  // masked with "*"
            return box;
        }
        case ControlKind::MultiLineTextBox:
            return new QPlainTextEdit(parent);
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            // With auto-default off, the button never becomes the default button when it takes the
            // focus.
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(parent);
        case ControlKind::OptionButton:
            return new QRadioButton(parent);
        case ControlKind::List:
            // The cast relies on every control of kind List being a ListControl, which carries
            // multiSelect.
            return CreateListView(static_cast<const ListControl&>(c), parent);
        case ControlKind::Shape: {
            auto* shape = new QFrame(parent);
            shape->setFrameShape(QFrame::Box);
            return shape;
        }
        case ControlKind::Picture:
            return new PlotCanvas(parent);
        case ControlKind::Window:
        case ControlKind::MenuEntry:
            break;
    }
    // Reached for Window and MenuEntry, and for any kind outside the enum.
    Q_ASSERT_X(false, "CreateControlWidget", "the window and menu entries are built by the main window");
    return nullptr;
}

}  // namespace

QFont DesignFont(double pointSize, bool bold) {
    // The style hint lets Qt fall back to another sans-serif face where DejaVu Sans is not
    // installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QWidget* CreateControlWidget(const Control& c, QWidget* parent, const QRect& place) {
    QWidget* w = CreateWidget(c, parent);
    // The widget takes the control's design name, so it can be found by that name.
    w->setObjectName(QString::fromStdString(c.name));
    w->setFont(DesignFont(kDesignPointSize));
    w->setGeometry(place);
    return w;
}

QWidget* CreateCaption(const QString& text, QWidget* parent, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setFont(DesignFont(7.5, true));
    // The caption is centred vertically whatever horizontal alignment the caller passes.
    label->setAlignment(align | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

void NameByCaption(QWidget* caption, QWidget* control) {
    // The caption must be a QLabel, as CreateCaption returns.
    auto* label = static_cast<QLabel*>(caption);
    // The buddy lets a mnemonic in the caption move the focus to the control, and the accessible
    // name repeats the caption's text.
    label->setBuddy(control);
    control->setAccessibleName(label->text());
}

}  // namespace skua::app
