#include "core/GameVariable.h"

#include "platform/Device.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace engine;

namespace {

// A float's exact value as decimal digits: value = digits × 10^-fraction. Floats hold at most 24
// significant bits, so for every value the game shows the digits fit in 128 bits.
struct Decimal {
    char digits[48];
    int count = 0;
    int fraction = 0;
};

void ToDecimal(float magnitude, Decimal& out) {
    out.count = 0;
    out.fraction = 0;
    int exponent = 0;
    const float mantissa = std::frexp(magnitude, &exponent); // magnitude = mantissa × 2^exponent
    auto m = static_cast<unsigned __int128>(std::ldexp(mantissa, 24));
    exponent -= 24;
    if (exponent >= 0) {
        m <<= exponent;
    } else {
        // m / 2^k = m × 5^k / 10^k; past 44 halvings the value is far below what any pattern shows.
        const int k = -exponent;
        if (k > 44) {
            out.digits[out.count++] = '0';
            return;
        }
        for (int i = 0; i < k; ++i)
            m *= 5;
        out.fraction = k;
    }
    char reversed[48];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    for (int i = 0; i < n; ++i)
        out.digits[i] = reversed[n - 1 - i];
    out.count = n;
}

// Drops the last `drop` digits, rounding half away from zero on the first dropped digit.
void DropDigits(Decimal& d, int drop) {
    if (drop <= 0) return;
    if (drop > d.count) {
        d.digits[0] = '0';
        d.count = 1;
        d.fraction -= drop;
        return;
    }
    const bool up = d.digits[d.count - drop] >= '5';
    d.count -= drop;
    d.fraction -= drop;
    if (d.count == 0) {
        d.digits[0] = up ? '1' : '0';
        d.count = 1;
        return;
    }
    if (!up) return;
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
        d.digits[0] = '1';
        ++d.count;
    }
}

// Prints with the pattern "0" (decimals 0) or "0.0" (decimals 1): seven significant digits first,
// then the pattern's decimals, both halves away from zero.
std::string Print(float value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) value = 0;
    Decimal d;
    ToDecimal(std::fabs(value), d);
    // Leading zeros of a pure fraction are not significant.
    int lead = 0;
    while (lead < d.count - 1 && d.digits[lead] == '0')
        ++lead;
    if (d.count - lead > 7) DropDigits(d, d.count - lead - 7);
    if (d.fraction > decimals) DropDigits(d, d.fraction - decimals);

    // Whole digits and decimals, padding as needed.
    char intPart[48];
    int intCount = 0;
    char fracPart[2] = {'0', '0'};
    const int wholeDigits = d.count - d.fraction; // may be <= 0 or exceed count (trailing zeros)
    for (int i = 0; i < wholeDigits; ++i)
        intPart[intCount++] = i < d.count ? d.digits[i] : '0';
    if (intCount == 0) intPart[intCount++] = '0';
    for (int i = 0; i < decimals; ++i) {
        const int index = wholeDigits + i;
        fracPart[i] = (index >= 0 && index < d.count) ? d.digits[index] : '0';
    }
    int skip = 0;
    while (skip < intCount - 1 && intPart[skip] == '0')
        ++skip;

    bool zero = true;
    for (int i = skip; i < intCount; ++i)
        zero = zero && intPart[i] == '0';
    for (int i = 0; i < decimals; ++i)
        zero = zero && fracPart[i] == '0';

    std::string out;
    if (value < 0 && !zero) out += '-';
    out.append(intPart + skip, static_cast<size_t>(intCount - skip));
    if (decimals > 0) {
        out += separator;
        out.append(fracPart, static_cast<size_t>(decimals));
    }
    return out;
}

} // namespace

void GameVariable::Awake() {
    RegisterSingleton(this);
}

void GameVariable::Start() {
    RefreshCoinText();
    RefreshGemText();
}

void GameVariable::IncreaseCoin(float amount) {
    coin += amount;
    totalCredited += amount;
    RefreshCoinText();
}

void GameVariable::IncreaseCoinFlat(float amount) {
    coin += amount;
    totalCredited += amount;
    RefreshCoinText();
}

void GameVariable::IncreaseCoinDirecly(float amount) {
    const float credited = amount * (1.0f + persentaseIncreaseCoinVisitorIncome / 100.0f) * 2.0f;
    coin += credited;
    totalCredited += credited;
    RefreshCoinText();
}

void GameVariable::DecreaseCoin(float amount) {
    coin -= amount;
    totalDebited += amount;
    RefreshCoinText();
    if (OnCoinDecrease) OnCoinDecrease();
}

void GameVariable::IncreaseGem(int n) {
    gem += n;
    RefreshGemText();
}

void GameVariable::DecreaseGem(int n) {
    gem -= n;
    RefreshGemText();
}

std::string GameVariable::FormatNumber(float number) {
    return FormatNumber(number, Device::current().decimalSeparator());
}

std::string GameVariable::FormatNumber(float number, std::string_view decimalSeparator) {
    float unit = 0;
    const char* suffix = "";
    if (number >= 1000000000.0f) {
        unit = 1000000000.0f;
        suffix = "B";
    } else if (number >= 1000000.0f) {
        unit = 1000000.0f;
        suffix = "M";
    } else if (number >= 1000.0f) {
        unit = 1000.0f;
        suffix = "k";
    }
    if (unit > 0) {
        const float q = number / unit;
        const int decimals = std::fmod(number, unit) == 0.0f ? 0 : 1;
        return Print(q, decimals, decimalSeparator) + suffix;
    }
    return Print(number, number == std::floor(number) ? 0 : 1, decimalSeparator);
}

void GameVariable::describeSave(SaveFields& save) {
    save.field("potrait", potrait);
    save.field("gem", gem);
    save.field("coin", coin);
}

void GameVariable::RefreshCoinText() {
    if (textCoin) textCoin->text = FormatNumber(coin);
}

void GameVariable::RefreshGemText() {
    if (textGem) textGem->text = std::to_string(gem);
}
