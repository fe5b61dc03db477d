/*
 * Reads the decimal number a UTF-8 box text begins with. nextCodePoint decodes one code point at a
 * time, turning any malformed byte into U+FFFD; isBlank skips the leading blanks; asciiNumberChar
 * maps half- and full-width digits and points to ASCII into a buffer. std::from_chars then reads
 * that buffer in fixed format, and the result is 0 for text that does not start with a digit run.
 */
#include "parse.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace tesmar {
namespace {

// Decodes one UTF-8 code point at text[pos], advancing pos; malformed bytes
// decode as U+FFFD one byte at a time, which only ever ends a number.
char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    // Bytes are read as unsigned char so the comparisons with 0x80 and the masks do not depend on
    // whether char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte's high bits give the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx
    // four; a continuation byte or 0xF8 and up falls to the malformed case.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return U'\uFFFD';
    }
    if (pos + length > text.size()) {
        ++pos;
        return U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        // Each following byte must be 10xxxxxx; on failure only the lead byte is consumed, so the
        // next call starts again at the byte after it.
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms ("\xC0\xB9" for "9"), surrogates and code points past
    // U+10FFFF are malformed too.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // smallest is indexed by length, so a two-byte form encoding a value below 0x80 is refused.
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return U'\uFFFD';
    }
    pos += length;
    return cp;
}

bool isBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

// The half-width form of a digit or point, full-width ones included; 0 for anything else.
char asciiNumberChar(char32_t cp)
{
    if (cp >= U'0' && cp <= U'9') return static_cast<char>(cp);
    if (cp >= U'０' && cp <= U'９') return static_cast<char>('0' + (cp - U'０'));
    if (cp == U'.' || cp == U'．') return '.';
    return 0;
}

}  // namespace

double parseLeadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    std::size_t numberStart = text.size();
    while (pos < text.size()) {
        const std::size_t here = pos;
        // Text made only of blanks leaves numberStart at text.size(), so the digit loop does not
        // run and the result is 0.
        if (!isBlank(nextCodePoint(text, pos))) {
            numberStart = here;
            break;
        }
    }

    std::string digits;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroBeforePoint = false;
    pos = numberStart;
    while (pos < text.size()) {
        const std::size_t here = pos;
        const char c = asciiNumberChar(nextCodePoint(text, pos));
        // A second point ends the number: "1.2.3" reads as 1.2.
        if (c == 0 || (c == '.' && seenPoint)) {
            pos = here;
            break;
        }
        if (c == '.') {
            seenPoint = true;
        } else {
            seenDigit = true;
            // This tells the two overflows apart below: a digit other than 0 before the point
            // means too large, otherwise the run is a tiny fraction.
            if (!seenPoint && c != '0') nonZeroBeforePoint = true;
        }
        digits.push_back(c);
    }
    if (!seenDigit) return 0;

    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // "1" followed by 400 zeros gives +infinity; "0." followed by 400 zeros and a "1" underflows
    // and gives 0.
    if (error == std::errc::result_out_of_range)
        return nonZeroBeforePoint ? std::numeric_limits<double>::infinity() : 0.0;
    if (error != std::errc{} || end != digits.data() + digits.size()) return 0;
    return value;
}

}  // namespace tesmar
