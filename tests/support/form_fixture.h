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

// What a widget draws, in one pixel format for comparing.
inline QImage grabImage(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
