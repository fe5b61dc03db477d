// The calculation core: reading, checking, computing, formatting, writing.
#include "core/click.h"
#include "core/element.h"
#include "core/format.h"
#include "core/parse.h"
#include "fake_form.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace tesmar;
using Call = FakeForm::Call;

// Registers std::string as a metatype so it can serve as a QTest column type in the data tables
// below.
Q_DECLARE_METATYPE(std::string)

namespace {

// Both coefficients are 1, so the written values are the bare formulas validClick checks: the
// capacitor goes into Text3 and the inductor into Text4.
constexpr DesignRow unitRows[] = {{3, ElementKind::Capacitor, 1}, {4, ElementKind::Inductor, 1}};
// These two warning texts are the ones rejected expects, so each test can tell which warning was
// raised.
constexpr SectionDesign unitDesign{unitRows, "frequency?", "impedance?"};

// The number an ASCII text starts with, under any locale.
double leadingNumber(const std::string& text)
{
    // from_chars leaves the value untouched when it reads nothing, so the result then stays 0.
    double value = 0;
    // Reading stops at the first character that can't extend the number, so "10MHz" gives 10 here
    // as well.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A refused click writes nothing and warns twice, frequency first and impedance second, even when
// only one input is bad. Every warning event carries 0 as its number.
const std::vector<FakeForm::Event> rejected = {
    {Call::Warning, 0, "frequency?"},
    {Call::Warning, 0, "impedance?"},
};

}  // namespace

// Tests the core functions directly, and runs a whole design click through FakeForm, without any
// application object.
class CoreTest : public QObject {
    Q_OBJECT

private slots:
    // In a pattern, # stands for a digit, yet whole digits beyond the #s are kept. A zero whole
    // part is dropped, so 0.79617 shows ".8", and the point stays even when no decimal follows, so
    // 2 shows "2.".
    void formatPattern_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::string>("pattern");
        QTest::addColumn<std::string>("shown");
        // One decimal, as the capacitor boxes show it.
        const std::string c = "####.#";
        const std::string l = "###.##";
        // 318.4713 is 1e6 ÷ (6.28 × 10 × 50), the constant-K capacitor at 10 MHz and 50 Ω.
        QTest::newRow("318.4713 pF") << 318.4713 << c << std::string("318.5");
        QTest::newRow("more digits than #") << 12345.67 << c << std::string("12345.7");
        // 0.04 to one decimal is 0.0; with both zeros dropped, only the point is left.
        QTest::newRow("rounds to 0, capacitor") << 0.04 << c << std::string(".");
        QTest::newRow("no leading zero") << 0.79617 << l << std::string(".8");
        QTest::newRow("whole number keeps point") << 2.0 << l << std::string("2.");
        QTest::newRow("rounds to 0, inductor") << 0.001 << l << std::string(".");
        QTest::newRow("two decimals below 1") << 0.04 << l << std::string(".04");
        QTest::newRow("5.30785") << 5.30785 << l << std::string("5.31");
        QTest::newRow("1234.567") << 1234.567 << l << std::string("1234.57");
        // 389.97 rounds to 390.0, and the zero decimal is dropped while the point stays.
        QTest::newRow("389.97 rounds up to whole") << 389.97 << c << std::string("390.");
        // 999.996 to two decimals carries through every digit into a fourth whole digit, giving
        // 1000.00, which shows as "1000.".
        QTest::newRow("carry into new digit") << 999.996 << l << std::string("1000.");
        // Zero follows the same rules as any value that rounds to 0, so nothing but the point
        // remains.
        QTest::newRow("zero") << 0.0 << c << std::string(".");
        // The binary value is rounded, not a shortened decimal of it:
        // the double nearest 1.005 lies just below it.
        QTest::newRow("1.005 is below the half") << 1.005 << l << std::string("1.");
        // 1.115 × 100 rounds up to 111.5 in doubles, but 1.115 itself lies
        // below the half: scaling before rounding would show 1.12.
        QTest::newRow("1.115 is below the half") << 1.115 << l << std::string("1.11");
        // An exact binary tie goes to the even digit, as fixed-point
        // conversion does; rounding half away from zero would show .13.
        QTest::newRow("exact tie 0.125 to even") << 0.125 << l << std::string(".12");
        // 0.375 is exact in binary and ties between .37 and .38; the even 8 wins.
        QTest::newRow("exact tie 0.375 to even") << 0.375 << l << std::string(".38");
        // 0.25 to one decimal ties between .2 and .3; the even .2 wins.
        QTest::newRow("exact tie 0.25 to even") << 0.25 << c << std::string(".2");
        // The four #s don't limit whole digits, so all 21 digits are written.
        QTest::newRow("huge keeps every digit") << 1e20 << c << std::string("100000000000000000000.");
    }
    // The exact text is compared, so any change in rounding or in dropped zeros fails here.
    void formatPattern()
    {
        QFETCH(double, value);
        QFETCH(std::string, pattern);
        QFETCH(std::string, shown);
        QCOMPARE(tesmar::formatPattern(value, pattern), shown);
    }

    // The plain forms, as tooltips, plots and part lists write numbers.
    void fixedText_data()
    {
        // Keep writes exactly decimals digits after the point. Trim then strips trailing decimal
        // zeros and a bare point, but never zeros of the whole part, so 1800 stays 1800.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<std::string>("kept");
        QTest::addColumn<std::string>("trimmed");
        QTest::newRow("0.5 to 2") << 0.5 << 2 << std::string("0.50") << std::string("0.5");
        QTest::newRow("whole") << 2.0 << 3 << std::string("2.000") << std::string("2");
        QTest::newRow("zeros before the point stay") << 1800.0 << 0 << std::string("1800") << std::string("1800");
        QTest::newRow("1800 to 1") << 1800.0 << 1 << std::string("1800.0") << std::string("1800");
        // The double nearest 1.005 lies just below it, so two decimals give 1.00.
        QTest::newRow("binary value rounded") << 1.005 << 2 << std::string("1.00") << std::string("1");
        // 2.5 ties between 2 and 3 and goes to the even 2.
        QTest::newRow("exact tie to even") << 2.5 << 0 << std::string("2") << std::string("2");
        QTest::newRow("negative") << -1.25 << 1 << std::string("-1.2") << std::string("-1.2");
        // -0.04 rounds to 0.0, and the sign is dropped rather than writing -0.0.
        QTest::newRow("rounds to zero: no sign") << -0.04 << 1 << std::string("0.0") << std::string("0");
        QTest::newRow("negative zero: no sign") << -0.0 << 1 << std::string("0.0") << std::string("0");
    }
    // Each value is checked in both modes, so Keep and Trim are tested on the same rounding.
    void fixedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(std::string, kept);
        QFETCH(std::string, trimmed);
        QCOMPARE(tesmar::fixedText(value, decimals, TrailingZeros::Keep), kept);
        QCOMPARE(tesmar::fixedText(value, decimals, TrailingZeros::Trim), trimmed);
    }

    void significantText_data()
    {
        // digits counts significant digits from the first nonzero one, so 0.000123456 to 3 gives
        // 0.000123.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<std::string>("kept");
        QTest::addColumn<std::string>("trimmed");
        // Axis labels: three digits, trimmed.
        QTest::newRow("1.8") << 1.8 << 3 << std::string("1.80") << std::string("1.8");
        QTest::newRow("0.18") << 0.18 << 3 << std::string("0.180") << std::string("0.18");
        QTest::newRow("18") << 18.0 << 3 << std::string("18.0") << std::string("18");
        QTest::newRow("180") << 180.0 << 3 << std::string("180") << std::string("180");
        QTest::newRow("1") << 1.0 << 3 << std::string("1.00") << std::string("1");
        QTest::newRow("0.987654") << 0.987654 << 3 << std::string("0.988") << std::string("0.988");
        // Leading zeros after the point aren't counted, so three digits need six decimals here.
        QTest::newRow("0.000123456") << 0.000123456 << 3 << std::string("0.000123") << std::string("0.000123");
        // The decade is the rounded value's: 0.99996 is 1.000, 9.9996 is 10.00.
        QTest::newRow("rounds up to 1") << 0.99996 << 4 << std::string("1.000") << std::string("1");
        QTest::newRow("rounds up to 10") << 9.9996 << 4 << std::string("10.00") << std::string("10");
        QTest::newRow("0.08293") << 0.0829302 << 4 << std::string("0.08293") << std::string("0.08293");
        // Whole digits are kept: never 12300 for 12345.
        QTest::newRow("more whole digits") << 12345.0 << 3 << std::string("12345") << std::string("12345");
        // 10149.68 to four significant digits is 10150: the fifth digit rounds the fourth up, and
        // the whole part still shows all five digits.
        QTest::newRow("rounds to whole") << 10149.68 << 4 << std::string("10150") << std::string("10150");
        // Zero counts its leading 0 as one digit, so three digits give "0.00".
        QTest::newRow("zero") << 0.0 << 3 << std::string("0.00") << std::string("0");
    }
    // Both modes are checked against the same value and digit count.
    void significantText()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(std::string, kept);
        QFETCH(std::string, trimmed);
        QCOMPARE(tesmar::significantText(value, digits, TrailingZeros::Keep), kept);
        QCOMPARE(tesmar::significantText(value, digits, TrailingZeros::Trim), trimmed);
    }

    void shortestText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::string>("shown");
        QTest::newRow("1769.3") << 1769.3 << std::string("1769.3");
        QTest::newRow("0.56") << 0.56 << std::string("0.56");
        QTest::newRow("50") << 50.0 << std::string("50");
        // 0.1 + 0.2 is not the double nearest 0.3, so the shortest text that reads back to it
        // needs 17 significant digits.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << std::string("0.30000000000000004");
        // 1e20 is expected in exponent form, not as 21 digits.
        QTest::newRow("1e20") << 1e20 << std::string("1e+20");
    }
    void shortestText()
    {
        QFETCH(double, value);
        QFETCH(std::string, shown);
        QCOMPARE(tesmar::shortestText(value), shown);
    }

    // Digits and the decade of the first, as worked out by hand.
    void significantDigits_data()
    {
        // digits is how many significant digits to round to; 0 asks for the shortest form, as in
        // the last row. exponent is the power of ten of the first digit.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<std::string>("significant");
        QTest::addColumn<int>("exponent");
        // 5.152874e-10 to six digits is 5.15287e-10, giving digits "515287" with the first digit
        // in the 10^-10 place.
        QTest::newRow("capacitance") << 5.152874e-10 << 6 << false << std::string("515287") << -10;
        // 9.9996 to four digits rounds to 10.00. The first digit moves to the tens, and with its
        // zeros dropped only "1" is left.
        QTest::newRow("rounds up a decade") << 9.9996 << 4 << false << std::string("1") << 1;
        QTest::newRow("zeros dropped") << 1200.0 << 6 << false << std::string("12") << 3;
        // The sign is kept apart from the digits: -0.0345 to two digits gives "35" at 10^-2.
        QTest::newRow("negative") << -0.0345 << 2 << true << std::string("35") << -2;
        // Zero gives the single digit 0 and exponent 0.
        QTest::newRow("zero") << 0.0 << 6 << false << std::string("0") << 0;
        // 0.1's shortest form is the single digit 1 in the tenths place.
        QTest::newRow("shortest") << 0.1 << 0 << false << std::string("1") << -1;
    }
    void significantDigits()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        // Every finite row must yield digits; noDigitsBeyondNumbers covers the empty result.
        const std::optional<tesmar::SignificantDigits> got = tesmar::significantDigits(value, digits);
        QVERIFY(got);
        QTEST(got->negative, "negative");
        QTEST(got->digits, "significant");
        QTEST(got->exponent, "exponent");
    }
    // Infinity and NaN give no digits, whatever count is asked for.
    void noDigitsBeyondNumbers()
    {
        QVERIFY(!tesmar::significantDigits(std::numeric_limits<double>::infinity(), 6));
        QVERIFY(!tesmar::significantDigits(std::numeric_limits<double>::quiet_NaN(), 0));
    }

    void parseLeadingNumber_data()
    {
        // The reader skips leading spaces, tabs or ideographic spaces, then takes ASCII or
        // full-width digits with at most one point of either width. The first other character ends
        // the number, and text with no digits reads 0.
        QTest::addColumn<std::string>("text");
        QTest::addColumn<double>("value");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("10") << std::string("10") << 10.0;
        QTest::newRow("7.5") << std::string("7.5") << 7.5;
        QTest::newRow("unit after number") << std::string("10MHz") << 10.0;
        QTest::newRow("empty") << std::string() << 0.0;
        QTest::newRow("letters") << std::string("abc") << 0.0;
        QTest::newRow("unit before number") << std::string("MHz10") << 0.0;
        QTest::newRow("leading spaces and tab") << std::string(" \t 12") << 12.0;
        QTest::newRow("ideographic space, full-width digits") << std::string("\u3000１０") << 10.0;
        QTest::newRow("full-width point") << std::string("１．５") << 1.5;
        QTest::newRow("mixed widths") << std::string("1．5") << 1.5;
        // No sign is read, so -5 and +5 both fail at their first character and read 0.
        QTest::newRow("no sign") << std::string("-5") << 0.0;
        QTest::newRow("no plus") << std::string("+5") << 0.0;
        // The exponent letter ends the number, leaving 1.
        QTest::newRow("no exponent") << std::string("1e3") << 1.0;
        // Reading stops at the x, after a single 0.
        QTest::newRow("no hex prefix") << std::string("0x10") << 0.0;
        QTest::newRow("second point ends") << std::string("1.2.3") << 1.2;
        QTest::newRow("leading point") << std::string(".5") << 0.5;
        QTest::newRow("trailing point") << std::string("5.") << 5.0;
        QTest::newRow("point alone") << std::string(".") << 0.0;
        QTest::newRow("blank inside ends") << std::string("1 0") << 1.0;
        // 2^53 + 1 has no double of its own; it lies halfway between 2^53 and 2^53 + 2 and goes to
        // the even one, 2^53.
        QTest::newRow("nearest double, tie to even") << std::string("9007199254740993") << 9007199254740992.0;
        // Every digit counts toward the nearest double; this long decimal is exactly the double
        // nearest 0.1.
        QTest::newRow("nearest double of many digits")
            << std::string("0.1000000000000000055511151231257827021181583404541015625") << 0.1;
        // 10^399 is past the largest double and reads as infinity, which a click then refuses.
        QTest::newRow("400 digits overflow") << ("1" + std::string(399, '0')) << inf;
        // 10^-401 is below the smallest subnormal double and reads as 0.
        QTest::newRow("underflow reads 0") << ("0." + std::string(400, '0') + "1") << 0.0;
        // A byte that is not valid UTF-8 ends the number, as any other character would.
        QTest::newRow("broken UTF-8 ends") << std::string("12\xff"
                                                          "3")
                                           << 12.0;
        // An overlong encoding ends the number instead of being taken as a digit.
        QTest::newRow("overlong digit ends") << std::string("1\xC0\xB9") << 1.0;
        // A UTF-8-encoded surrogate half ends the number, leaving 7.
        QTest::newRow("encoded surrogate ends") << std::string("7\xED\xA0\x80"
                                                               "1")
                                                << 7.0;
    }
    void parseLeadingNumber()
    {
        QFETCH(std::string, text);
        QFETCH(double, value);
        QCOMPARE(tesmar::parseLeadingNumber(text), value);
    }

    // k = 1 through a whole Click: capacitor into Text3, inductor into Text4.
    void validClick_data()
    {
        // The expected texts are the k = 1 values rounded for display: one decimal for the
        // capacitor and two for the inductor.
        QTest::addColumn<std::string>("text1");
        QTest::addColumn<std::string>("text2");
        QTest::addColumn<std::string>("capacitor");
        QTest::addColumn<std::string>("inductor");
        // At 10 MHz and 50 Ω: 1e6 ÷ 3140 = 318.47 pF, and 50 ÷ 62.8 = 0.796 μH.
        QTest::newRow("10/50") << std::string("10") << std::string("50") << std::string("318.5") << std::string(".8");
        QTest::newRow("1.5/50") << std::string("1.5") << std::string("50") << std::string("2123.1")
                                << std::string("5.31");
        QTest::newRow("1.5/2") << std::string("1.5") << std::string("2") << std::string("53078.6")
                               << std::string(".21");
        // 6.28 × 10 = 62.8, so the inductor is exactly 1 and shows "1.". The capacitor is 1e6 ÷
        // 3943.84 = 253.56.
        QTest::newRow("10/62.8") << std::string("10") << std::string("62.8") << std::string("253.6")
                                 << std::string("1.");
        // The capacitor, 1e6 ÷ 12.56e6 ≈ 0.08, shows ".1". The inductor, 2 ÷ 6.28e6 ≈ 3.2e-7,
        // rounds to 0 and shows only the point.
        QTest::newRow("1000000/2") << std::string("1000000") << std::string("2") << std::string(".1")
                                   << std::string(".");
        // A frequency just above 1 is accepted; exactly 1 is refused, as rejectedClick shows.
        QTest::newRow("1.0000001/50") << std::string("1.0000001") << std::string("50") << std::string("3184.7")
                                      << std::string("7.96");
        // A unit after the number is ignored by the reader, so the result equals the 10/50 row.
        QTest::newRow("10MHz reads as 10")
            << std::string("10MHz") << std::string("50") << std::string("318.5") << std::string(".8");
    }
    void validClick()
    {
        QFETCH(std::string, text1);
        QFETCH(std::string, text2);
        QFETCH(std::string, capacitor);
        QFETCH(std::string, inductor);
        // Per the expected events, the form holds the two inputs in Text1 and Text2 and records
        // each read and write in order.
        FakeForm form(text1, text2);
        runSectionDesign(unitDesign, form);
        // Both inputs are read first, then the boxes are written in row order.
        const std::vector<FakeForm::Event> expected = {{Call::Read, 1, text1},
                                                       {Call::Read, 2, text2},
                                                       {Call::Write, 3, capacitor},
                                                       {Call::Write, 4, inductor}};
        QCOMPARE(form.events, expected);
        // With each text, the value as computed: 10^6 ÷ (6.28 f Z) pF and
        // Z ÷ (6.28 f) μH for k = 1.
        const double f = leadingNumber(text1), z = leadingNumber(text2);
        // There must be exactly two values, so the design writes no box beyond its own rows.
        QCOMPARE(form.values.size(), std::size_t(2));
        // values holds each box's unrounded number; it is checked to a relative 1e-12 rather than
        // for equality.
        QVERIFY(std::abs(form.values[3] / (1e6 / (6.28 * f * z)) - 1) < 1e-12);
        QVERIFY(std::abs(form.values[4] / (z / (6.28 * f)) - 1) < 1e-12);
    }

    void rejectedClick_data()
    {
        // Each input must read as a finite number above 1. Exactly 1, anything that reads 0 and
        // anything that reads as infinity are all refused.
        QTest::addColumn<std::string>("text1");
        QTest::addColumn<std::string>("text2");
        QTest::newRow("frequency exactly 1") << std::string("1") << std::string("50");
        QTest::newRow("impedance exactly 1") << std::string("10") << std::string("1");
        QTest::newRow("both 1") << std::string("1") << std::string("1");
        QTest::newRow("empty frequency") << std::string() << std::string("50");
        QTest::newRow("letters for impedance") << std::string("10") << std::string("abc");
        // The minus sign stops the reader, so -10 reads 0.
        QTest::newRow("negative reads 0") << std::string("-10") << std::string("50");
        QTest::newRow("frequency beyond double") << ("1" + std::string(400, '0')) << std::string("50");
        // A 9 followed by 320 more nines is about 10^321, past the largest double, so it reads as
        // infinity.
        QTest::newRow("impedance beyond double") << std::string("10") << ("9" + std::string(320, '9'));
    }
    void rejectedClick()
    {
        QFETCH(std::string, text1);
        QFETCH(std::string, text2);
        FakeForm form(text1, text2);
        // Text already in a box must survive a refused click untouched.
        form.boxes[3] = "earlier";
        runSectionDesign(unitDesign, form);
        // Reads are left out of this comparison, so the click may only have warned, in rejected's
        // order.
        QCOMPARE(form.writesAndWarnings(), rejected);
        QCOMPARE(form.boxes[3], std::string("earlier"));
        // No value was computed into any box.
        QVERIFY(form.values.empty());
    }

    // A value that leaves the double range is refused, not shown as "inf".
    void overflowingValueIsRefused()
    {
        // 100 × 10^308 ÷ (6.28 × 1.5) ≈ 1.06 × 10^309 passes the largest double, about 1.8 ×
        // 10^308, though both inputs are finite. The capacitor, about 1.06 × 10^-303, stays
        // finite.
        constexpr DesignRow rows[] = {{3, ElementKind::Capacitor, 1}, {4, ElementKind::Inductor, 100}};
        FakeForm form("1.5", "1" + std::string(308, '0'));
        runSectionDesign({rows, "frequency?", "impedance?"}, form);
        // The refusal matches the one for bad input: no box is written, not even Text3 with its
        // finite value. Every value must therefore be checked before the first write.
        QCOMPARE(form.writesAndWarnings(), rejected);
    }
};

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(CoreTest)
#include "tst_core.moc"
