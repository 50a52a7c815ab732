// The expression calculator against muparser on the same 20 expressions. The
// calculator has no compiled form, so both sides parse and evaluate on every
// call (muparser: SetExpr then Eval).
#include "ostrel/text/StringConvertValues.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Expression {
    const char16_t* ours;
    const char* muparser;
};

// The same arithmetic in both notations: MAX(a|b) is max(a,b), SQR(x) sqrt(x).
constexpr std::array<Expression, 20> Expressions = {{
    {u"1+2*3", "1+2*3"},
    {u"(1+2)*3", "(1+2)*3"},
    {u"-5+3", "-5+3"},
    {u"2*-3", "2*-3"},
    {u"1200/4+350", "1200/4+350"},
    {u"3.14159*25*25", "3.14159*25*25"},
    {u"(100-20)*(30+5)/7", "(100-20)*(30+5)/7"},
    {u"1500+250*2-75/3", "1500+250*2-75/3"},
    {u"((2+3)*(4+5))/(6-1)", "((2+3)*(4+5))/(6-1)"},
    {u"MAX(1|5|3)", "max(1,5,3)"},
    {u"MIN(4|2)", "min(4,2)"},
    {u"SQR(16)+SQR(9)", "sqrt(16)+sqrt(9)"},
    {u"MAX(100*2|150+60)-MIN(30|40)", "max(100*2,150+60)-min(30,40)"},
    {u"SQR(3*3+4*4)", "sqrt(3*3+4*4)"},
    {u"1.5*(2.25+3.75)/0.5", "1.5*(2.25+3.75)/0.5"},
    {u"12345.678-9876.54321", "12345.678-9876.54321"},
    {u"2*(3*(4*(5+1)))", "2*(3*(4*(5+1)))"},
    {u"1+2+3+4+5+6+7+8+9+10", "1+2+3+4+5+6+7+8+9+10"},
    {u"MAX(MIN(10|20)|SQR(225))", "max(min(10,20),sqrt(225))"},
    {u"(2400-150*2)/3+MAX(0|-50)", "(2400-150*2)/3+max(0,-50)"},
}};

// Both sides must compute the same values, or the comparison means nothing.
bool SameResults() {
    mu::Parser parser;
    for (const Expression& e : Expressions) {
        parser.SetExpr(e.muparser);
        const double theirs = parser.Eval();
        const double ours = Ostrel::Math::StringConvert::Calculate(e.ours);
        if (std::abs(ours - theirs) > 1e-9 * std::max(1.0, std::abs(theirs))) {
            return false;
        }
    }
    return true;
}

void BM_Calculate_Ostrel(benchmark::State& state) {
    if (!SameResults()) {
        state.SkipWithError("the calculator and muparser disagree");
        return;
    }
    for (auto _ : state) {
        double sum = 0.0;
        for (const Expression& e : Expressions) {
            sum += Ostrel::Math::StringConvert::Calculate(e.ours);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Expressions.size()));
}
BENCHMARK(BM_Calculate_Ostrel);

void BM_Calculate_MuParser(benchmark::State& state) {
    mu::Parser parser;
    const std::array<std::string, 20> texts = [] {
        std::array<std::string, 20> t;
        for (std::size_t i = 0; i < Expressions.size(); ++i) {
            t[i] = Expressions[i].muparser;
        }
        return t;
    }();
    for (auto _ : state) {
        double sum = 0.0;
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Expressions.size()));
}
BENCHMARK(BM_Calculate_MuParser);

} // namespace
