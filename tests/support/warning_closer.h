// Answers every warning box as soon as it shows, as a user would with its
// OK button, and keeps what each box showed, in order. Install it once for
// a test program (initTestCase) and clear `seen` before each Click.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QStringList>

struct SeenWarning {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

class WarningCloser : public QObject {
public:
    QList<SeenWarning> seen;

    // The texts of the boxes seen, in order.
    QStringList texts() const
    {
        QStringList list;
        for (const SeenWarning& w : seen) list << w.text;
        return list;
    }

    // Installs the closer on the application and quiets the one line the
    // offscreen platform prints for every box it shows.
    void install()
    {
        previousHandler() = qInstallMessageHandler(quietHandler);
        qApp->installEventFilter(this);
    }
    void uninstall()
    {
        qApp->removeEventFilter(this);
        qInstallMessageHandler(previousHandler());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()});
                // A box without OK is still closed, so that the test goes on
                // to report its buttons instead of hanging.
                QMetaObject::invokeMethod(
                    box,
                    [box] {
                        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                        else box->done(QMessageBox::Ok);
                    },
                    Qt::QueuedConnection);
            }
        return false;
    }

private:
    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
        previousHandler()(type, context, message);
    }
};
