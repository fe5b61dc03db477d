// Answers every warning box as soon as it shows, for tests that click many
// times: keeps each box's text and closes it with OK.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

class WarningCloser : public QObject {
public:
    QStringList seen;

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
                seen << box->text();
                QMetaObject::invokeMethod(
                    box,
                    [box] { box->done(QMessageBox::Ok); },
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
