#include "engine/app/desktop/DesktopRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/app/desktop/Screenshot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/desktop/DesktopRenderer.h"

namespace engine {
namespace {

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    ~SdlSession() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace

int RunDesktop(World& world, const DesktopOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zumbrel: cannot start the video system: %s\n", SDL_GetError());
        return 2;
    }
    SdlSession sdl;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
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
    SDL_GL_SetSwapInterval(options.screenshotPath.empty() ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(sdl.window, sdl.gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    {
        gl::DesktopRenderer renderer;
        if (!renderer.ok()) {
            std::fprintf(stderr, "zumbrel: %s\n", renderer.error().c_str());
            return 2;
        }
        if (!world.OpenScene(0 <= options.scene ? options.scene : 0)) return 2;

        const bool fixedRun = !options.screenshotPath.empty();
        const float fixedFrame = 1.0f / 60.0f;
        double remaining = options.seconds;
        auto last = std::chrono::steady_clock::now();
        bool running = true;
        while (running && !world.quitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                ImGui_ImplSDL2_ProcessEvent(&e);
                if (e.type == SDL_QUIT) running = false;
                if (e.type == SDL_WINDOWEVENT) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendApplicationFocus(true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendApplicationFocus(false);
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SendApplicationPause(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) world.SendApplicationPause(false);
                }
                renderer.HandleEvent(world, &e);
            }
            auto now = std::chrono::steady_clock::now();
            float dt = fixedRun ? fixedFrame : std::chrono::duration<float>(now - last).count();
            last = now;
            if (dt > 0.25f) dt = 0.25f;
            world.RunFrame(dt);

            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(sdl.window, &w, &h);
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            renderer.Render(world, w, h);
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

            if (options.seconds > 0) {
                remaining -= dt;
                if (remaining <= 0) {
                    if (fixedRun) {
                        std::string error;
                        if (!gl::WriteScreenshotPng(options.screenshotPath, w, h, &error)) {
                            std::fprintf(stderr, "zumbrel: %s\n", error.c_str());
                            world.Quit();
                            return 2;
                        }
                        Log::Info("Screenshot written to " + options.screenshotPath);
                    }
                    running = false;
                }
            }
            SDL_GL_SwapWindow(sdl.window);
        }
        world.Quit();
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return 0;
}

}  // namespace engine
