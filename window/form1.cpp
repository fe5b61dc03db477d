/*
 * Builds the one window from the control tables. Every control is recorded by kind and number, and
 * the focus and stacking orders are then looked up by those keys. As the FormPort, boxText reads
 * any text box and setBoxText writes a result box. click_ is filled only while a design button's
 * Click runs, so each write can be tagged with that button and its inputs.
 */
#include "form1.h"

#include "accessible_names.h"
#include "control_builder.h"
#include "design_button.h"
#include "fonts.h"
#include "picture_control.h"
#include "qt_text.h"
#include "sections/sections.h"
#include "result_box_edit.h"
#include "window_controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace tesmar {

Form1::Form1()
{
    setWindowTitle(QStringLiteral("Form1"));
    setFont(windowFont());
    QPalette palette = this->palette();
    // The window's background is the desktop's highlighted-text colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::HighlightedText));
    setPalette(palette);
    setAutoFillBackground(true);
    // Integer division turns twips into pixels: a width of 9000 twips would give 600 px.
    resize(formWidthTwips / twipsPerPixel, formHeightTwips / twipsPerPixel);

    for (const LabelSpec& entry : windowLabels) add(ControlKind::Label, entry.number, buildLabel(entry, this));
    for (const TextBoxSpec& entry : inputBoxes) add(ControlKind::Text, entry.number, buildTextBox(entry, this));
    // The frequency and impedance boxes must be among inputBoxes, since control() returns nullptr
    // for a missing one.
    control(ControlKind::Text, frequencyBox)->setAccessibleName(qstr(frequencyBoxName));
    control(ControlKind::Text, impedanceBox)->setAccessibleName(qstr(impedanceBoxName));
    auto* quit = buildButton(quitButton, this);
    add(ControlKind::Command, quitButton.number, quit);
    connect(quit, &QPushButton::clicked, qApp, &QCoreApplication::quit);

    for (const Section* section : allSections) {
        add(ControlKind::Label, section->orderLabel.number, buildLabel(section->orderLabel, this));
        for (const LabelSpec& entry : section->unitLabels)
            add(ControlKind::Label, entry.number, buildLabel(entry, this));
        for (const PictureSpec& entry : section->pictures)
            add(ControlKind::Image, entry.number, buildPicture(entry, this));
        for (const ResultBox& box : section->resultBoxes) {
            ResultBoxEdit* widget = buildResultBox(box, this);
            widget->setAccessibleName(resultBoxName(*section, box));
            add(ControlKind::Text, box.control.number, widget);
            resultBoxes_[box.control.number] = widget;
        }
        for (const SectionButton& button : section->buttons) {
            // The button gets this window as its FormPort, so its tooltip, description and menu
            // read the current boxes.
            DesignButton* widget = buildDesignButton(*section, button, *this, this);
            widget->setAccessibleName(sectionButtonName(*section, button));
            add(ControlKind::Command, button.control.number, widget);
            connect(widget, &QPushButton::clicked, this, [this, widget] { click(*widget); });
        }
    }

    // Run only once every control exists, because both orders skip any number that has no control.
    applyFocusOrder();
    applyStackingOrder();
    control(ControlKind::Text, frequencyBox)->setFocus();
}

void Form1::add(ControlKind kind, int number, QWidget* widget)
{
    // A repeated kind and number replaces the earlier widget. Every Text control, input or result
    // box, must be a QLineEdit, because the cast is not checked.
    controls_[{kind, number}] = widget;
    if (kind == ControlKind::Text) textBoxes_[number] = static_cast<QLineEdit*>(widget);
}

QWidget* Form1::control(ControlKind kind, int number) const
{
    const auto found = controls_.find({kind, number});
    return found == controls_.end() ? nullptr : found->second;
}

void Form1::applyFocusOrder()
{
    QWidget* previous = nullptr;
    forEachControl(focusOrder, [&](ControlKind kind, int number) {
        QWidget* widget = control(kind, number);
        // Missing controls are skipped, and the chain joins the controls on either side of the
        // gap.
        if (!widget) return;
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    });
}

void Form1::applyStackingOrder()
{
    // raise() puts a control on top, so go from the bottom of the stack up:
    // labels and pictures first, then text boxes and buttons in focus order.
    std::vector<QWidget*> bottomUp;
    forEachControl(labelAndPictureStackTopDown, [&](ControlKind kind, int number) {
        // Inserting at the front reverses the top-down list: Label35, visited first, ends last
        // among them and is raised above the other labels and pictures.
        if (QWidget* widget = control(kind, number)) bottomUp.insert(bottomUp.begin(), widget);
    });
    forEachControl(focusOrder, [&](ControlKind kind, int number) {
        if (QWidget* widget = control(kind, number)) bottomUp.push_back(widget);
    });
    for (QWidget* widget : bottomUp) widget->raise();
}

// An unknown box number makes at() throw std::out_of_range.
std::string Form1::boxText(int box) const { return textBoxes_.at(box)->text().toStdString(); }

void Form1::click(const DesignButton& button)
{
    // The inputs are read once before the design runs, and the value starts at 0. Clearing
    // afterwards leaves any write outside a Click with an empty record.
    click_ = {&button.section(), &button.design(), readInputs(*this), 0};
    runSectionDesign(button.design().design, *this);
    click_ = {};
}

void Form1::setBoxText(int box, std::string_view text, double value)
{
    ClickWrite written = click_;
    // Only the value differs between the writes of one Click.
    written.value = value;
    resultBoxes_.at(box)->writeClick(text, written);
}

void Form1::showWarning(std::string_view message)
{
    // exec() blocks until the warning box is closed.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tesmar"), qstr(message), QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tesmar
