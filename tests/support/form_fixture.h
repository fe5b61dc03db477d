// What the window tests share: a new Form1 on screen, its controls by
// number, and grabs of what they draw.
#pragma once

#include "window/form1.h"
#include "window/qt_text.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <set>
#include <utility>
#include <vector>

enum class WaitFor { Exposed, Active };

// Makes a new Form1 in form and shows it; false if it never came up. Key
// events need WaitFor::Active.
[[nodiscard]] inline bool showNewForm1(std::unique_ptr<tesmar::Form1>& form, WaitFor wait = WaitFor::Exposed)
{
    form = std::make_unique<tesmar::Form1>();
    form->show();
    return wait == WaitFor::Active ? QTest::qWaitForWindowActive(form.get()) : QTest::qWaitForWindowExposed(form.get());
}

inline QLineEdit* textBox(const QWidget& form, int n)
{
    return form.findChild<QLineEdit*>(tesmar::controlName(tesmar::ControlKind::Text, n));
}

inline QPushButton* commandButton(const QWidget& form, int n)
{
    return form.findChild<QPushButton*>(tesmar::controlName(tesmar::ControlKind::Command, n));
}

// Every result box: the text boxes but Text1 and Text2.
inline QList<QLineEdit*> resultBoxes(const QWidget& form)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        if (box != textBox(form, 1) && box != textBox(form, 2)) boxes << box;
    return boxes;
}

// The texts of some boxes, kept before a Click to tell afterwards that it
// left every box untouched but the ones it writes.
class TextsBefore {
public:
    explicit TextsBefore(const QList<QLineEdit*>& boxes)
    {
        kept.reserve(std::size_t(boxes.size()));
        for (const QLineEdit* box : boxes) kept.emplace_back(box, box->text());
    }

    // The boxes outside `written` whose text is no longer the one kept, by
    // name: empty where the Click left them untouched.
    QStringList changedOutside(const std::set<const QLineEdit*>& written = {}) const
    {
        QStringList names;
        for (const auto& [box, text] : kept)
            if (!written.count(box) && box->text() != text) names << box->objectName();
        return names;
    }

private:
    std::vector<std::pair<const QLineEdit*, QString>> kept;
};

// What a widget draws, in one pixel format for comparing.
inline QImage grabImage(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
