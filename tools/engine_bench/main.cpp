// Cost of one world step: a scene of 2,000 objects, each with a component that moves it every frame,
// half of them tweening, plus the input step and hit tests a touch costs.
#include <benchmark/benchmark.h>

#include "engine/input/collider.h"
#include "engine/input/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {

// Reads and writes its object's position on each update, so no object is idle during a step.
struct Bob : eng::Component {
  float phase = 0;
  void update() override {
    phase += world().deltaTime();
    eng::Vec3 p = object().localPosition();
    // The increments add up: at 60 steps a second, y swings between its start and about 0.12 above
    // it, so objects stay near their grid spots.
    p.y += 0.001f * std::sin(phase);
    object().setLocalPosition(p);
  }
};

void build(eng::World& world, int objects) {
  int groups = 20;
  for (int g = 0; g < groups; ++g) {
    eng::Object* group = world.createObject("Group" + std::to_string(g));
    // Whole division: 2000 objects make 100 per group, a 10 × 10 grid; a count not divisible by 20
    // is rounded down.
    for (int i = 0; i < objects / groups; ++i) {
      eng::Object* o = world.createObject("Thing" + std::to_string(i), group);
      o->setLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
      o->addComponent<Bob>();
      o->addComponent<eng::BoxCollider>();
      if (i % 2 == 0) {
        // Looping keeps the tween running; a single 2 s pass would end after about 120 steps and
        // leave later iterations less work.
        world.tweens()
            .to<float>(
                o, [o] { return o->localRotation(); }, [o](float r) { o->setLocalRotation(r); }, 360.0f, 2.0f)
            .setLoops(-1, eng::LoopType::Yoyo);
      }
    }
  }
}

void BM_WorldStep(benchmark::State& state) {
  eng::World world;
  build(world, static_cast<int>(state.range(0)));
  // One untimed step keeps first-step work out of the figure.
  world.step(1 / 60.0f);
  for (auto _ : state) world.step(1 / 60.0f);
  state.SetLabel(std::to_string(state.range(0)) + " objects, half tweening");
}
BENCHMARK(BM_WorldStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_PointQuery(benchmark::State& state) {
  eng::World world;
  build(world, 2000);
  world.step(1 / 60.0f);
  // The world stands still between queries, so each iteration repeats the same search;
  // DoNotOptimize keeps its unused result from being discarded.
  for (auto _ : state) benchmark::DoNotOptimize(eng::overlapPoint(world, {5.5f, 5.5f}));
}
BENCHMARK(BM_PointQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
