// Qt's own texts read Japanese in any locale in the program's application,
// as main makes it: a result box's context menu, opened with the right
// button. Run under LANG=ja_JP.UTF-8 and under LANG=C; the expected texts
// are read from qtbase_ja.qm with a translator of the test's own.
#include "form_fixture.h"
#include "window/application.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <memory>

using namespace tesmar;

class QtJapaneseTest : public QObject {
    Q_OBJECT

    QTranslator reference;

private slots:
    void initTestCase()
    {
        qInfo("LANG=%s, Qt's system locale %s", qgetenv("LANG").constData(), qPrintable(QLocale::system().name()));
        QVERIFY(reference.load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")));
        QVERIFY(dynamic_cast<Application*>(qApp));
    }

    void resultBoxMenu_data()
    {
        QTest::addColumn<QString>("source");  // QLineEdit's own text
        QTest::addColumn<QString>("japanese");
        QTest::newRow("undo") << QStringLiteral("&Undo") << QStringLiteral("元に戻す");
        QTest::newRow("redo") << QStringLiteral("&Redo") << QStringLiteral("やり直す");
        QTest::newRow("cut") << QStringLiteral("Cu&t") << QStringLiteral("切り取り");
        QTest::newRow("copy") << QStringLiteral("&Copy") << QStringLiteral("コピー");
        QTest::newRow("paste") << QStringLiteral("&Paste") << QStringLiteral("貼り付け");
        QTest::newRow("delete") << QStringLiteral("Delete") << QStringLiteral("削除");
        QTest::newRow("select all") << QStringLiteral("Select All") << QStringLiteral("すべてを選択");
    }
    void resultBoxMenu()
    {
        QFETCH(QString, source);
        QFETCH(QString, japanese);
        const QString expected = reference.translate("QLineEdit", source.toUtf8().constData());
        QVERIFY2(expected.contains(japanese), qPrintable(expected));

        std::unique_ptr<Form1> form;
        QVERIFY(showNewForm1(form));
        QLineEdit* box = textBox(*form, 3);
        box->setText(QStringLiteral("318.5"));
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) shown << action->text().section(QLatin1Char('\t'), 0, 0);
        menu->close();
        QVERIFY2(shown.contains(expected), qPrintable(shown.join(QStringLiteral(" | "))));
    }
};

// As QTEST_MAIN, with the program's own application in place of QApplication.
int main(int argc, char* argv[])
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QtJapaneseTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_japanese.moc"
