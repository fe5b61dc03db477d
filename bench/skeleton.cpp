// The second reference: Form1's 102 input controls alone, 70 text boxes and
// 32 buttons at their places and in the window's fonts, in plain Qt widgets;
// no labels, no pictures, no colours. What any window with these controls
// costs in Qt Widgets.
#include "sections/sections.h"
#include "window/control_builder.h"
#include "window/fonts.h"
#include "window/qt_text.h"
#include "window/window_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace tesmar;

namespace {

void addBox(const TextBoxSpec& entry, QWidget* window)
{
    auto* box = new QLineEdit(window);
    box->setGeometry(pixelRect(entry.rect));
    if (entry.font.points != 0) box->setFont(controlFont(entry.font, window->font()));
}

void addButton(const ButtonSpec& entry, QWidget* window)
{
    auto* button = new QPushButton(qstr(entry.caption), window);
    button->setGeometry(pixelRect(entry.rect));
    if (entry.font.points != 0) button->setFont(controlFont(entry.font, window->font()));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setFont(windowFont());
    window.resize(formWidthTwips / twipsPerPixel, formHeightTwips / twipsPerPixel);
    for (const TextBoxSpec& entry : inputBoxes) addBox(entry, &window);
    addButton(quitButton, &window);
    for (const Section* section : allSections) {
        for (const ResultBox& box : section->resultBoxes) addBox(box.control, &window);
        for (const SectionButton& button : section->buttons) addButton(button.control, &window);
    }
    window.show();
    return app.exec();
}
