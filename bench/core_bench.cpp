/*
 * Times integer parsing and a fake form's answer to typed text and to a box click, under Google
 * Benchmark.
 */
#include <benchmark/benchmark.h>

#include "fake_controls.h"
#include "field_limits.h"
#include "integer_text.h"

namespace {

using vorl::testing::FakeForm;

void BM_ParseInteger(benchmark::State& state) {
    const std::string texts[] = {vorl::decimalText(vorl::kMaxValue), "  -$FFFFFFFF", "2147483648", "12a"};
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(vorl::parseInteger(text));
        }
    }
    // An iteration parses all four texts, so 1000 iterations count as 4000 items; the 4 must
    // follow the length of texts.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ParseInteger);

// The worst keystroke: a text over the limit sets every box and is rewritten.
void BM_FieldChangeRewritten(benchmark::State& state) {
    for (auto _ : state) {
        // Building and destroying the form is timed too, as each pass needs one without earlier
        // text.
        FakeForm form;
        form.typeText("65535");
        benchmark::DoNotOptimize(form.field.text_);
    }
}
BENCHMARK(BM_FieldChangeRewritten);

void BM_BoxClick(benchmark::State& state) {
    // One form serves all passes, so its construction stays out of the figure.
    FakeForm form;
    for (auto _ : state) {
        form.clickBox(9);
        benchmark::DoNotOptimize(form.field.text_);
    }
}
BENCHMARK(BM_BoxClick);

}  // namespace
