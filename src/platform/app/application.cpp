/*
 * Sets up a run, moves it on frame by frame and tears it down. Frame keeps a fixed order: input,
 * starts, physics steps, updates, late updates, drawing, and the change of scene at the end. The
 * world, the scheduler and the simulation are shared through PerRun.
 */
#include "platform/app/application.h"

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/internal/simulation.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/widget_events.h"

namespace clamber {

Application::Application(ApplicationSettings settings) {
  EndRun();
  Folders::SetData(std::move(settings.dataFolder));
  if (!settings.assetsFolder.empty()) Folders::SetAssets(std::move(settings.assetsFolder));
  Screen::Resize(settings.screenSize);
  Random::Seed(settings.seed);
  if (settings.wallClock) Time::SetWallClock(std::move(settings.wallClock));
}

Application::~Application() {
  // Comes before Finish, so that a save requested by an object on its destruction is still waited
  // for.
  PerRun<World>().DestroyEverything();
  // Quitting waits for the last saves, and tells what could not be saved.
  SaveWriter::Finish();
  EndRun();
}

void Application::OpenFirstScene() { PerRun<World>().LoadRequestedScene(); }

void Application::Frame(float seconds, const std::function<void()>& draw) {
  auto& world = PerRun<World>();
  auto& scheduler = PerRun<Scheduler>();
  auto& simulation = PerRun<physics::Simulation>();
  Time::BeginFrame(seconds);
  SaveWriter::Update(Time::realDelta());

  InputFeed::BeginFrame();
  PerRun<WidgetEvents>().Dispatch();
  world.RunStarts();

  // A frame may hold no step or several. Step code gets bodies shown at 1, the rest of the frame
  // at the fraction left over.
  while (Time::NextStep()) {
    simulation.Show(1);
    world.Run(Tick::Step);
    if (Time::step() > 0) simulation.Step(Time::step());
    scheduler.Resume(ResumePoint::AfterStep);
  }
  simulation.Show(Time::stepFraction());

  world.Run(Tick::Update);
  scheduler.Resume(ResumePoint::DelayedCalls);
  scheduler.Resume(ResumePoint::AfterUpdate);
  // Animators follow the tweens, so where both move a part the pose wins. LateUpdate then sees the
  // result of both.
  Tween::UpdateAll();
  Animator::UpdateAll();
  NavMeshSurface::UpdateAgents();

  world.Run(Tick::LateUpdate);

  if (draw) draw();

  scheduler.Resume(ResumePoint::EndOfFrame);
  world.Sweep();
  // Last, when no stage of the frame is still at work on the old scene's objects.
  world.LoadRequestedScene();
}

}  // namespace clamber
