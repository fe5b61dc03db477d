// Every section button against the texts and warnings it must show.
#include "core/click.h"
#include "design_cases.h"
#include "fake_form.h"
#include "sections/sections.h"

#include <QTest>

Q_DECLARE_METATYPE(const DesignCase*)

#include <map>
#include <set>
#include <string>

using namespace tesmar;
using Call = FakeForm::Call;

namespace {

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QByteArray caseName(int order, const DesignCase& c)
{
    return QStringLiteral("order %1 Command%2 %3/%4")
        .arg(order)
        .arg(c.command)
        .arg(utf8(c.text1))
        .arg(utf8(c.text2))
        .toUtf8();
}

// The button writes exactly these boxes, in this order, with these texts.
void checkShownTexts(const DesignCase& c)
{
    const FoundButton found = findSectionButton(c.command);
    QVERIFY(found.button);
    FakeForm form{std::string(c.text1), std::string(c.text2)};
    runSectionDesign(found.button->design, form);
    std::vector<FakeForm::Event> expected;
    for (const auto& [box, text] : c.shown) expected.push_back({Call::Write, box, std::string(text)});
    QCOMPARE(form.writesAndWarnings(), expected);
}

}  // namespace

class DesignsTest : public QObject {
    Q_OBJECT

private slots:
    // The button writes exactly these boxes, in this order, with these texts.
    void shownTexts_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("index");
        for (const SectionCases* cases : allSectionCases)
            for (int i = 0; i < int(cases->designs.size()); ++i)
                QTest::newRow(caseName(cases->order, cases->designs[std::size_t(i)]).constData()) << cases->order << i;
    }
    void shownTexts()
    {
        QFETCH(int, order);
        QFETCH(int, index);
        const SectionCases* cases = nullptr;
        for (const SectionCases* c : allSectionCases)
            if (c->order == order) cases = c;
        const DesignCase& c = cases->designs[std::size_t(index)];
        QCOMPARE(findSectionButton(c.command).section->order, order);
        checkShownTexts(c);
    }

    // Every coefficient to its last digit, at inputs that magnify it; every
    // button at the usual inputs; and inputs next to rounding boundaries.
    // All worked out by make_cases.py.
    void generatedTexts_data()
    {
        QTest::addColumn<const DesignCase*>("designCase");
        for (const auto* cases : {&fullPrecisionCases(), &everydayCases(), &boundaryCases()})
            for (const DesignCase& c : *cases)
                QTest::newRow(caseName(findSectionButton(c.command).section->order, c).constData()) << &c;
    }
    void generatedTexts()
    {
        QFETCH(const DesignCase*, designCase);
        checkShownTexts(*designCase);
    }

    // Invalid input: the button's own two warnings, frequency first, nothing written.
    void warnings_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        for (const SectionCases* cases : allSectionCases)
            for (int i = 0; i < int(cases->warnings.size()); ++i) {
                const int command = cases->warnings[std::size_t(i)].command;
                QTest::addRow("Command%d frequency 1", command) << cases->order << i << "1"
                                                                << "50";
                QTest::addRow("Command%d impedance 1", command) << cases->order << i << "10"
                                                                << "1";
                QTest::addRow("Command%d frequency empty", command) << cases->order << i << ""
                                                                    << "50";
            }
    }
    void warnings()
    {
        QFETCH(int, order);
        QFETCH(int, index);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        const SectionCases* cases = nullptr;
        for (const SectionCases* c : allSectionCases)
            if (c->order == order) cases = c;
        const WarningCase& w = cases->warnings[std::size_t(index)];
        const FoundButton found = findSectionButton(w.command);
        QVERIFY(found.button);

        FakeForm form{text1.toStdString(), text2.toStdString()};
        runSectionDesign(found.button->design, form);
        const std::vector<FakeForm::Event> expected = {{Call::Warning, 0, std::string(w.frequencyWarning)},
                                                       {Call::Warning, 0, std::string(w.impedanceWarning)}};
        QCOMPARE(form.writesAndWarnings(), expected);
    }

    // Order 9 constant-K writes both of its ladders: after the Butterworth
    // design has filled the section, no Butterworth text is left beside the
    // constant-K ladders.
    void ninthOrderConstantKWritesBothLadders()
    {
        const FoundButton butterworth = findSectionButton(30);
        const FoundButton constantK = findSectionButton(29);
        QVERIFY(butterworth.button);
        QVERIFY(constantK.button);

        // Ends 1 and inside 0.5 at 10 MHz / 50 Ω: 318.5 and 159.2 pF, .8 and .4 μH.
        const std::map<int, std::string> constantKTexts = {
            {53, "318.5"},
            {54, "159.2"},
            {55, "159.2"},
            {56, "159.2"},
            {57, "318.5"},
            {58, "159.2"},
            {59, "159.2"},
            {60, "159.2"},
            {61, "159.2"},
            {62, ".4"},
            {63, ".4"},
            {64, ".4"},
            {65, ".4"},
            {66, ".8"},
            {67, ".4"},
            {68, ".4"},
            {69, ".4"},
            {70, ".8"},
        };

        FakeForm form{"10", "50"};
        runSectionDesign(butterworth.button->design, form);
        QCOMPARE(form.boxes[53], std::string("917."));
        QCOMPARE(form.boxes[62], std::string(".8"));
        runSectionDesign(constantK.button->design, form);
        std::map<int, std::string> shown(form.boxes.lower_bound(53), form.boxes.end());
        QCOMPARE(shown, constantKTexts);
    }

    // Every design names only boxes of its own section, each once, in
    // ascending order, with the element kind of the box it writes.
    void designsStayInTheirSection()
    {
        for (const Section* section : allSections) {
            std::set<int> sectionBoxes;
            for (const ResultBox& box : section->resultBoxes) sectionBoxes.insert(box.control.number);
            for (const SectionButton& button : section->buttons) {
                int previous = 0;
                for (const DesignRow& row : button.design.rows) {
                    QVERIFY2(
                        sectionBoxes.count(row.box),
                        qPrintable(QStringLiteral("Command%1 writes Text%2").arg(button.control.number).arg(row.box)));
                    QVERIFY(row.box > previous);
                    previous = row.box;
                    for (const ResultBox& box : section->resultBoxes)
                        if (box.control.number == row.box) QCOMPARE(row.kind, box.kind);
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(DesignsTest)
#include "tst_designs.moc"
