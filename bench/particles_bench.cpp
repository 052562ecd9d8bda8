// A particle emitter of 500 live particles, advanced one frame and its triangles batched
// (Renderer::buildFrame), against 500 quads of the same texture drawn as one prebuilt batch.
// The emitter should cost no more than twice the batch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "runtime/display/QuadBatch.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"

namespace {

constexpr int COUNT = 500;

rt::TexturePtr particleTexture() { return rt::Texture::fromColor(32, 32, 0xFFFFFFFF); }

rt::Renderer* prepare(rt::test::HeadlessApp& h) {
    h.stage().setStageSize(320, 480);
    rt::Renderer* renderer = h.app().renderer();
    renderer->setStageSize(320, 480);
    renderer->setViewPort({0, 0, 640, 960});
    return renderer;
}

// The emitter's frame: one step of its clock and the frame's triangles.
struct EmitterScene {
    rt::test::HeadlessApp h;
    rt::Renderer* renderer = prepare(h);
    std::shared_ptr<rt::ParticleSystem> system;
    EmitterScene();
    int frame() {
        system->advanceTime(1.0 / 60);
        return renderer->buildFrame(h.stage());
    }
};

EmitterScene::EmitterScene() {
    // 250 a second living 2 s: a steady 500, moving, turning, changing size and colour.
    const auto config = rt::ParticleConfig::parse(R"(<particleEmitterConfig>
        <sourcePosition x="160" y="240"/><sourcePositionVariance x="20" y="20"/>
        <maxParticles value="500"/><particleLifeSpan value="2"/><particleLifespanVariance value="0"/>
        <angle value="270"/><angleVariance value="180"/><speed value="80"/><speedVariance value="30"/>
        <gravity x="0" y="40"/><radialAcceleration value="10"/><tangentialAcceleration value="20"/>
        <startParticleSize value="16"/><startParticleSizeVariance value="6"/><finishParticleSize value="6"/>
        <rotationStart value="0"/><rotationStartVariance value="180"/><rotationEnd value="360"/>
        <startColor red="1" green="0.8" blue="0.3" alpha="1"/><finishColor red="1" green="0.4" blue="0.7" alpha="0"/>
        <blendFuncSource value="770"/><blendFuncDestination value="1"/></particleEmitterConfig>)");
    system = std::make_shared<rt::ParticleSystem>(config, particleTexture());
    system->setRandomSeed(5);
    h.stage().addChild(system);
    system->start();
    for (int i = 0; i < 180; ++i) system->advanceTime(1.0 / 60);
}

// The same number of quads of the same texture, placed once in one batch: drawing only.
struct BatchScene {
    rt::test::HeadlessApp h;
    rt::Renderer* renderer = prepare(h);
    std::shared_ptr<rt::QuadBatch> batch = std::make_shared<rt::QuadBatch>();
    BatchScene();
    int frame() { return renderer->buildFrame(h.stage()); }
};

BatchScene::BatchScene() {
    rt::Image image(particleTexture());
    image.setPivotX(16);
    image.setPivotY(16);
    for (int i = 0; i < COUNT; ++i) {
        image.setPosition(160 + 100 * std::cos(i * 0.7), 240 + 150 * std::sin(i * 1.3));
        image.setRotation(i * 0.1);
        image.setScale(0.5);
        batch->addImage(image);
    }
    h.stage().addChild(batch);
}

void BM_ParticleEmitter(benchmark::State& state) {
    EmitterScene scene;
    int drawCalls = 0;
    for (auto _ : state) benchmark::DoNotOptimize(drawCalls = scene.frame());
    state.counters["particles"] = scene.system->numParticles();
    state.counters["draw_calls"] = drawCalls;
}

void BM_QuadBatch(benchmark::State& state) {
    BatchScene scene;
    int drawCalls = 0;
    for (auto _ : state) benchmark::DoNotOptimize(drawCalls = scene.frame());
    state.counters["quads"] = scene.batch->numQuads();
    state.counters["draw_calls"] = drawCalls;
}

// Both in turn, timed apart: their ratio holds even on a busy machine, where the separate
// timings wander.
void BM_EmitterOverBatch(benchmark::State& state) {
    EmitterScene emitter;
    BatchScene batch;
    using Clock = std::chrono::steady_clock;
    Clock::duration emitterTime{}, batchTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(emitter.frame());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(batch.frame());
        const auto t2 = Clock::now();
        emitterTime += t1 - t0;
        batchTime += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(emitterTime) / std::chrono::duration<double>(batchTime);
}

BENCHMARK(BM_ParticleEmitter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuadBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmitterOverBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
