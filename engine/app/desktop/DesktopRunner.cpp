/*
 * Sets up SDL, OpenGL, ImGui, audio and the renderer, then loops: events, one world update,
 * drawing, an optional screenshot, buffer swap. A screenshot path switches the run to fixed
 * frames, no display sync and a headless audio device; otherwise real time drives the world.
 * Cleanup hangs on destructors in reverse order of declaration, so the early returns need no code
 * of their own, and the order of the locals in RunDesktop matters.
 */
#include "engine/app/desktop/DesktopRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/app/FirstScene.h"
#include "engine/app/FrameStats.h"
#include "engine/app/RunInput.h"
#include "engine/app/desktop/Screenshot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/desktop/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/desktop/SdlInput.h"
#include "engine/platform/Clipboard.h"
#include "engine/camera/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/desktop/DesktopRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Owns what SDL and ImGui have created so far. Members still null or false are skipped, so a start
// that fails halfway is undone correctly. ImGui goes first because its OpenGL backend needs the
// context, and the context goes before its window. SDL_Quit is unconditional, so create this only
// after SDL_Init has succeeded.
struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool imgui = false;
    ~SdlSession() {
        if (imgui) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// CPU time adds up over all threads and can exceed the wall time: four threads busy for 5 ms count
// as 20 ms.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Uses the steady clock, so a change of the system time cannot distort a measurement.
double MsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int RunDesktop(World& world, const DesktopOptions& options) {
    InputScript script;
    // Checked before SDL starts, so a bad script never opens a window.
    if (!LoadRunInputScript(options.inputScript, script)) return 2;

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zumbrel: cannot start the video system: %s\n", SDL_GetError());
        return 2;
    }
    SdlSession sdl;
    // These attributes apply to windows and contexts created afterwards, so they must stay above
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // outlines
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    sdl.window = SDL_CreateWindow("Zumbrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!sdl.window) {
        std::fprintf(stderr, "zumbrel: cannot open a window: %s\n", SDL_GetError());
        return 2;
    }
    sdl.gl = SDL_GL_CreateContext(sdl.window);
    if (!sdl.gl) {
        std::fprintf(stderr, "zumbrel: cannot create an OpenGL 3.3 context: %s\n", SDL_GetError());
        return 2;
    }
    SDL_GL_MakeCurrent(sdl.window, sdl.gl);
    const bool fixedRun = !options.screenshotPath.empty();
    // Screenshot runs go as fast as they draw; play runs wait for the display.
    SDL_GL_SetSwapInterval(fixedRun ? 0 : 1);

    Log::Info(fmt::format("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                          reinterpret_cast<const char*>(glGetString(GL_RENDERER))));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    sdl.imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window layout to a file in the working directory.
    io.IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(sdl.window, sdl.gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    SdlInput input(world);
    // Passes both sizes on, because on a high-DPI display the window's units and its drawable
    // pixels differ: a 1280x720 window may have 2560x1440 pixels. When the display's DPI cannot be
    // read, the previous value stays. It runs once now and again on each size change.
    auto resize = [&] {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(sdl.window, &ww, &wh);
        SDL_GL_GetDrawableSize(sdl.window, &pw, &ph);
        input.SetWindowSize(ww, wh, pw, ph);
        float ddpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(sdl.window), &ddpi, nullptr, nullptr) == 0)
            Screen::Of(world).dpi = ddpi;
    };
    resize();
    // The system's own opener gets the address as one argument; no shell sees it.
    world.GetSystem<UrlOpener>().SetHandler([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning(std::string("[URL] ") + SDL_GetError());
        return false;
    });
    world.GetSystem<Clipboard>().SetWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    // The hit details are dropped; only whether the interface is under the point matters here. The
    // world is captured by reference and must outlive the input object.
    input.pointerOverInterface = [&world](Vector2 at) {
        UiRaycastResult hit;
        return world.GetSystem<UiSystem>().Raycast(at, hit);
    };

    // A screenshot run keeps the audio clock on the fixed frames, like a headless run; a played
    // run hands the mixer to the sound card.
    AudioSystem& audio = world.GetSystem<AudioSystem>();
    if (fixedRun)
        audio.SetDevice(std::make_unique<HeadlessAudioDevice>());
    else
        audio.SetDevice(std::make_unique<SdlAudioDevice>());
    // On every way out the sound card stops pulling from the mixer before SDL shuts down.
    struct DeviceRelease {
        // Declared after the SDL session, so it is destroyed before SDL_Quit runs, also when a
        // return below leaves early.
        AudioSystem& audio;
        ~DeviceRelease() { audio.SetDevice(nullptr); }
    } release{audio};

    int exitCode = 0;
    {
        // Lives inside this block, so it is destroyed while the OpenGL context still exists.
        gl::DesktopRenderer renderer(world, options.spriteFolder);
        if (!renderer.ok()) {
            std::fprintf(stderr, "zumbrel: %s\n", renderer.error().c_str());
            return 2;
        }
        // A negative scene index falls back to scene 0.
        if (!OpenFirstScene(world, 0 <= options.scene ? options.scene : 0, options.bareScene)) return 2;
        StartRunInput(world, script);
        StartRunRecording(world, options.recordPath);

        FrameStats stats;
        const float fixedFrame = 1.0f / 60.0f;
        // Game seconds left; counted down only when a length was asked for.
        double remaining = options.seconds;
        auto last = std::chrono::steady_clock::now();
        bool running = true;
        bool minimised = false;
        bool shot = false;
        std::string shotError = "the run ended before the screenshot was taken";
        int width = 0, height = 0;
        while (running && !world.quitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // ImGui sees each event before the game does. The capture flags passed to the
                // input below tell it when ImGui wants the mouse or the keyboard for itself.
                ImGui_ImplSDL2_ProcessEvent(&e);
                if (e.type == SDL_QUIT) running = false;
                if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SendApplicationFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            input.FocusLost();
                            world.SendApplicationFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            minimised = true;
                            world.SendApplicationPause(true);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                            // SDL also reports a restore when a maximised window returns to normal
                            // size, so the pause is lifted only if a minimise came before it.
                            if (minimised) world.SendApplicationPause(false);
                            minimised = false;
                            break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED: resize(); break;
                        default: break;
                    }
                }
                input.Handle(e, io.WantCaptureMouse, io.WantCaptureKeyboard);
            }
            if (!running) break;
            // A minimised game is paused, as a phone app in the background: no frames until it
            // comes back, and no time passes for it.
            if (minimised && !fixedRun) {
                // With a null event SDL leaves what arrived in the queue for the poll loop above.
                // The timeout wakes the loop about ten times a second, so a quit request is
                // noticed too.
                SDL_WaitEventTimeout(nullptr, 100);
                // Moves the reference time along, so the first frame after the return does not
                // count the time spent minimised.
                last = std::chrono::steady_clock::now();
                continue;
            }

            auto now = std::chrono::steady_clock::now();
            float dt = fixedRun ? fixedFrame : std::chrono::duration<float>(now - last).count();
            last = now;
            // Limits the step after a stall: a frame that took 2 s advances the game by 0.25 s, so
            // the game falls behind real time instead of making one huge jump.
            if (dt > 0.25f) dt = 0.25f;
            world.RunFrame(dt);
            double updateMs = MsSince(now);

            auto drawStart = std::chrono::steady_clock::now();
            double cpuStart = ProcessCpuMs();
            // Read again each frame, since the window can be resized. The screenshot and the final
            // summary use these last values.
            SDL_GL_GetDrawableSize(sdl.window, &width, &height);
            // Both backends must start their frame before ImGui::NewFrame. ImGui windows can be
            // built from there until ImGui::Render, which includes the renderer's turn; ImGui's
            // own drawing then lands on top of the picture.
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            renderer.Render(width, height);
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            if (options.frameStats) {
                glFinish();  // so the driver's work on the picture is counted
                stats.Add(updateMs, MsSince(drawStart), ProcessCpuMs() - cpuStart);
            }

            // A screenshot run without a length shoots its first frame.
            bool lastFrame = fixedRun;
            // Counts the time given to the world, after the limit above, so stalls lengthen a
            // timed run on the wall clock. One second at fixed 1/60 s steps ends with the 60th
            // frame. Without a length, a played run never sets lastFrame.
            if (options.seconds > 0) {
                remaining -= dt;
                lastFrame = remaining <= 0;
            }
            if (lastFrame) {
                if (fixedRun) {
                    // Must come before the swap: once the buffers are swapped, the content of the
                    // back buffer is undefined.
                    shot = gl::WriteScreenshotPng(options.screenshotPath, width, height, &shotError);
                    if (shot) Log::Info("Screenshot written to " + options.screenshotPath);
                }
                running = false;
            }
            SDL_GL_SwapWindow(sdl.window);
        }
        // A screenshot run that wrote none (the write failed, or the window closed or the game
        // quit first) fails.
        if (fixedRun && !shot) {
            std::fprintf(stderr, "zumbrel: %s\n", shotError.c_str());
            exitCode = 2;
        }
        // Runs after a failed screenshot as well, so the recording is still written; either
        // failure gives exit code 2.
        if (!FinishRunRecording(world, options.recordPath)) exitCode = 2;
        // Closing the window quits the game: pending saves are written by the quit handlers.
        world.Quit();
        // The size shown is that of the last drawn frame.
        if (options.frameStats) {
            std::string summary = stats.Summary(width, height);
            Log::Info(summary);
            std::printf("%s\n", summary.c_str());
        }
    }
    return exitCode;
}

}  // namespace engine
