// Painting one frame of a cross-promotion preview: the desktop does this on the main thread
// for every frame the clip shows (15 a second while the panel is up).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "assets/promo_clips.h"

namespace {

void BM_PaintPromoFrame(benchmark::State& state) {
    const auto clip = assets::MakePromoClip("CrossShare/Video/harbour");
    std::vector<std::uint8_t> rgba(static_cast<size_t>(clip->width * clip->height * 4));
    int frame = 0;
    for (auto _ : state) {
        clip->paint(frame, rgba);
        frame = (frame + 1) % clip->frameCount;
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_PaintPromoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
