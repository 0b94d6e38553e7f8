// SPDX-License-Identifier: GPL-3.0-or-later
// Writes tests/triangle/data/x87_ops.tsv: operations of the x87 unit on
// operands from every part of the extended range, with their results and the
// invalid, zero-divide and overflow flags they raise. Only operations that
// IEEE 754 defines exactly are recorded (+, -, *, /, sqrt, the conversions to
// double and to a 64-bit integer, the 17-digit scientific text, < and ==),
// so the table is the same on every x86 processor. Build and run on x86-64:
//
//     g++ -std=c++20 -O2 -frounding-math tools/numref/x87_ops.cpp -o /tmp/x87_ops
//     /tmp/x87_ops > tests/triangle/data/x87_ops.tsv
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#if !defined(__x86_64__) && !defined(__i386__)
#error "the table records the x87 unit's results"
#endif

namespace {

template <class T>
T Materialize(T v)
{
    asm volatile("" : "+m"(v));
    return v;
}

std::uint64_t state = 0x2545F4914F6CDD1DULL;
std::uint64_t Bits()
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

long double FromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(signExponent & 0xFF);
    bytes[9] = static_cast<unsigned char>(signExponent >> 8);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

std::string Hex(long double v)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    char out[24];
    std::snprintf(out, sizeof out, "%02X%02X%016llX", bytes[9], bytes[8],
                  static_cast<unsigned long long>(significand));
    return out;
}

// Operands with exponents from every part of the range: subnormals and zeros,
// the top of the range, the ends of the double range, few significant bits,
// the low end of the normal range, and values of triangles' size.
long double Operand()
{
    const std::uint64_t r = Bits();
    std::uint64_t significand = Bits() | (1ULL << 63);
    int biased = 0;
    switch (r % 16) {
    case 0:
        significand >>= 1 + (r >> 8) % 63;  // 1 .. 63: bit 63 clear
        break;
    case 1:
        biased = 0x7FFE - static_cast<int>((r >> 8) % 70);
        break;
    case 2:
        biased = 16383 + (((r >> 8) & 1) ? 1024 : -1074) + static_cast<int>((r >> 9) % 80) - 40;
        break;
    case 3:
        if ((r >> 8) % 4 == 0)
            return std::numeric_limits<long double>::infinity();
        significand &= ~0ULL << (r >> 10) % 64;
        biased = 16383 + static_cast<int>((r >> 16) % 130) - 65;
        break;
    case 4:
        biased = 1 + static_cast<int>((r >> 8) % 70);
        break;
    default:
        biased = 16383 + static_cast<int>((r >> 8) % 200) - 100;
        break;
    }
    const std::uint16_t sign = (r >> 40) & 1 ? 0x8000 : 0;
    return FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

std::string Flags()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::string out;
    if (raised & FE_INVALID)
        out += 'I';
    if (raised & FE_DIVBYZERO)
        out += 'Z';
    if (raised & FE_OVERFLOW)
        out += 'O';
    return out.empty() ? "-" : out;
}

void Row(const char* op, long double x, long double y)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::string result;
    const std::string name = op;
    if (name == "add") {
        result = Hex(Materialize(x + y));
    } else if (name == "sub") {
        result = Hex(Materialize(x - y));
    } else if (name == "mul") {
        result = Hex(Materialize(x * y));
    } else if (name == "div") {
        result = Hex(Materialize(x / y));
    } else if (name == "sqrt") {
        result = Hex(Materialize(std::sqrt(x)));
    } else if (name == "double") {
        const double d = Materialize(static_cast<double>(x));
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        char out[20];
        std::snprintf(out, sizeof out, "%016llX", static_cast<unsigned long long>(bits));
        result = out;
    } else if (name == "int64") {
        result = std::to_string(Materialize(std::llrintl(x)));
    } else if (name == "digits") {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
        result = std::string(buf, end);
    } else if (name == "less") {
        result = Materialize(x < y) ? "1" : "0";
    } else if (name == "equal") {
        result = Materialize(x == y) ? "1" : "0";
    }
    const std::string flags = Flags();
    std::printf("%s\t%s\t%s\t%s\t%s\n", op, Hex(x).c_str(), Hex(y).c_str(), result.c_str(), flags.c_str());
}

} // namespace

int main()
{
    std::printf("# operation\tx\ty\tresult\tflags (I invalid, Z zero-divide, O overflow)\n");
    const char* const ops[] = {"add", "sub", "mul", "div", "sqrt", "double", "int64", "digits", "less", "equal"};
    // Fixed cases first: the special values against each other, ties of the
    // conversions, and the ends of the ranges.
    const long double special[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.5L, 2.5L, -2.5L, 3.5L,
                                   std::numeric_limits<long double>::infinity(),
                                   -std::numeric_limits<long double>::infinity(),
                                   std::numeric_limits<long double>::max(),
                                   std::numeric_limits<long double>::min(),
                                   std::numeric_limits<long double>::denorm_min(),
                                   0x1p63L, -0x1p63L, 0x1p63L - 1, 0x1.fffffffffffff8p1023L,
                                   0x1.fffffffffffff7fep1023L, 0x1p-1075L, 0x1.0000000000001p-1075L,
                                   1000000000000000005.0L, 1000000000000000015.0L};
    for (const char* op : ops)
        for (const long double x : special)
            for (const long double y : special)
                Row(op, x, y);
    for (int i = 0; i < 16000; ++i) {
        const char* op = ops[i % 10];
        long double x = Operand();
        const long double y = Operand();
        if (std::string(op) == "int64" && i % 3 != 0)
            x = std::ldexp(static_cast<long double>(Bits() | (1ULL << 63)) * ((i & 1) ? -1 : 1),
                           -63 + i % 66 - 2);
        Row(op, x, y);
    }
    return 0;
}
