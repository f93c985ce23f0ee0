/*
 * Makes an OpenGL ES 3 context on an SDL window, or on a small hidden one when offscreen, and
 * resizes, shows and reads back the frames drawn with it. Create starts the video, fills an Impl
 * with window and context, and hands it to the device, whose methods all work on that Impl. A
 * frame runs from BeginFrame, which binds the target, through the drawing to Present. Most methods
 * branch on the offscreen flag: offscreen the target is Impl's own framebuffer, otherwise it is
 * the window's.
 */
#include "platform/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/render/gl/GlApi.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

// Sanitizer builds only. Mesa's llvmpipe JIT (LLVM) frees with free() some memory it took with
// new, and leaves driver state to the end of the process; neither is ours. Keep the driver
// libraries loaded to the end so their leaks can be named, and name them.
extern "C" const char* __asan_default_options() {
  return "alloc_dealloc_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libgallium\n";
}
namespace {
void PinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        // RTLD_NOLOAD touches only libraries that are already loaded, and RTLD_NODELETE keeps them
        // mapped after the driver's own dlclose. The handle can be dropped, since the flag
        // outlives it.
        if (name.find("_dri.so") != std::string::npos ||
            name.find("libLLVM") != std::string::npos ||
            name.find("libEGL_mesa") != std::string::npos)
          dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}
}  // namespace
#else
namespace {
void PinGlDriver() {}
}  // namespace
#endif

namespace bl::gfx {
namespace {

// Brings up SDL's video; without a display, falls back to the offscreen (EGL) driver.
bool StartVideo(bool wantOffscreen, std::string& why) {
  // A driver named in the environment is the user's choice: neither the hint nor the fallback
  // below is tried then.
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (wantOffscreen && !driverChosen && !SDL_WasInit(SDL_INIT_VIDEO))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // The hint holds for the whole process, so it is cleared on every way out and a later start of
    // the video picks its driver afresh.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return true;
  }
  // Copied before the retry, which can overwrite SDL's error text; if both attempts fail, the
  // message carries both reasons.
  why = SDL_GetError();
  if (!wantOffscreen && !driverChosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (ok) return true;
    why += "; offscreen: " + std::string(SDL_GetError());
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return false;
}

}  // namespace

// Owns the window, the context, the offscreen target and one count on SDL's video subsystem. It
// may be destroyed half built, so its destructor checks for each handle.
struct GraphicsDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool offscreen = false;
  bool fullscreen = false;
  int width = 0, height = 0;
  std::string driver, renderer;
  // Offscreen target: the pbuffer behind SDL's offscreen window cannot be resized, so
  // frames go into a framebuffer of our own.
  GLuint fbo = 0, color = 0, depth = 0;

  ~Impl() {
    if (context) {
      // GL deletes objects of the current context only, so the context is made current first; then
      // things go in the reverse order of their making: target, context, window, video.
      SDL_GL_MakeCurrent(window, context);
      DropTarget();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    // Pairs with the one successful SDL_InitSubSystem in StartVideo. SDL counts these, so video
    // that others have started stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void DropTarget() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zero means nothing to delete, so dropping twice does no harm.
    fbo = color = depth = 0;
  }

  bool MakeTarget(int w, int h, std::string* error) {
    // The old target is gone before the new one is known to work, and width and height change even
    // on failure. A caller that wants the old size back has to save it and make it again, as
    // SetSize does.
    DropTarget();
    width = std::max(w, 1);
    height = std::max(h, 1);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // One packed buffer serves both depth and stencil, 24 and 8 bits a pixel.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok && error)
      *error = "cannot make an offscreen image of " + std::to_string(width) + "x" +
               std::to_string(height);
    return ok;
  }

  void MakeCurrent() const {
    if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
  }

  void BindTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? fbo : 0); }

  // Fills rgba with four bytes a pixel in GL's row order, bottom row first; 1280x720 takes
  // 3,686,400 bytes. ReadPixels turns the rows over, SaveScreenshot passes them on as they are.
  bool ReadRaw(std::vector<uint8_t>& rgba) const {
    MakeCurrent();
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen ? fbo : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
  }
};

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const DeviceOptions& o, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<GraphicsDevice> {
    if (error)
      *error =
          "No OpenGL ES 3.0 display or offscreen context (" + why +
          "). Run with a display, or where Mesa's EGL is installed for SDL_VIDEODRIVER=offscreen.";
    return nullptr;
  };
  std::string why;
  if (!StartVideo(o.offscreen, why)) return fail(why);
  auto impl = std::make_unique<Impl>();  // from here on, Impl's destructor stops the video again
  const char* driver = SDL_GetCurrentVideoDriver();
  impl->driver = driver ? driver : "";
  // The driver is asked as well as the options, because StartVideo may have fallen back to
  // offscreen when a window was wanted.
  impl->offscreen = o.offscreen || impl->driver == "offscreen";

  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (impl->offscreen) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  const int w = std::max(o.width, 1), h = std::max(o.height, 1);
  // A phone holds the game on its side, either way round; desktops ignore the hint.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // The offscreen window merely carries the context, so 16x16 will do; the wanted size goes to
  // MakeTarget below.
  impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  impl->offscreen ? 16 : w, impl->offscreen ? 16 : h, flags);
  if (!impl->window) return fail("window: " + std::string(SDL_GetError()));
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return fail("context: " + std::string(SDL_GetError()));
  SDL_GL_MakeCurrent(impl->window, impl->context);
  GLint major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // A driver may return another context than the one asked for. An ES 2 context does not know
  // GL_MAJOR_VERSION and leaves major at 0, and a desktop GL's version string lacks "OpenGL ES";
  // both are turned away here.
  if (major < 3 || !version || !std::strstr(version, "OpenGL ES"))
    return fail(std::string("the context is ") + (version ? version : "unknown") +
                ", not OpenGL ES 3");
  // Has to follow the context's creation, which loads the driver libraries: before it there may be
  // nothing to pin.
  PinGlDriver();
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  impl->renderer = name ? name : "";
  impl->fullscreen = !impl->offscreen && o.fullscreen;
  if (impl->offscreen) {
    if (!impl->MakeTarget(w, h, &why)) return fail(why);
  } else {
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    // Pixels, not window units: on a display scaled by 2, a 1280x720 window has 2560x1440 of them.
    SDL_GL_GetDrawableSize(impl->window, &impl->width, &impl->height);
  }
  impl->BindTarget();
  return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GraphicsDevice::~GraphicsDevice() = default;

int GraphicsDevice::width() const {
  return impl_->width;
}
int GraphicsDevice::height() const {
  return impl_->height;
}
bool GraphicsDevice::offscreen() const {
  return impl_->offscreen;
}
const std::string& GraphicsDevice::videoDriver() const {
  return impl_->driver;
}
const std::string& GraphicsDevice::glRenderer() const {
  return impl_->renderer;
}
bool GraphicsDevice::fullscreen() const {
  return impl_->fullscreen;
}

void GraphicsDevice::BeginFrame() {
  impl_->MakeCurrent();
  // Asked anew each frame, so a window resized by the user is picked up without handling any event
  // here.
  if (!impl_->offscreen) SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
  impl_->BindTarget();
}

void GraphicsDevice::Present() {
  impl_->MakeCurrent();
  // Offscreen, the frame is waited for as a window's swap waits for it: the software driver
  // queues flushed frames, each with its binned triangles and the buffers it read, and a loop
  // that only flushed held over 400 MB of them.
  if (impl_->offscreen)
    glFinish();
  else
    SDL_GL_SwapWindow(impl_->window);
}

void GraphicsDevice::Finish() {
  impl_->MakeCurrent();
  glFinish();
}

void GraphicsDevice::SetSize(int w, int h) {
  impl_->MakeCurrent();
  if (impl_->offscreen) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w != impl_->width || h != impl_->height) {
      GLint most = 0;
      glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &most);
      std::string why;
      const int oldW = impl_->width, oldH = impl_->height;
      // Checked before MakeTarget, which would already have dropped the working target.
      if (w > most || h > most) {
        LogError("Offscreen image of " + std::to_string(w) + "x" + std::to_string(h) +
                 " is larger than this GL allows (" + std::to_string(most) + "); the size stays " +
                 std::to_string(oldW) + "x" + std::to_string(oldH));
      } else if (!impl_->MakeTarget(w, h, &why)) {
        LogError(why + "; the size stays " + std::to_string(oldW) + "x" + std::to_string(oldH));
        // Uses the saved size, as the failed attempt has overwritten width and height.
        impl_->MakeTarget(oldW, oldH, nullptr);
      }
    }
    // MakeTarget leaves its framebuffer bound only when it ran; binding here gives the same state
    // on every path.
    impl_->BindTarget();
    return;
  }
  if (!impl_->fullscreen) SDL_SetWindowSize(impl_->window, std::max(w, 1), std::max(h, 1));
  SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
}

void GraphicsDevice::SetFullscreen(bool on) {
  if (impl_->offscreen || on == impl_->fullscreen) return;
  // The flag follows only when SDL has made the switch, so fullscreen() keeps telling the actual
  // mode after a refusal.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    impl_->fullscreen = on;
  SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
}

// The swap interval belongs to the current context, hence MakeCurrent. False means that the driver
// refused, or that there is no window to swap.
bool GraphicsDevice::SetVsync(bool on) {
  if (impl_->offscreen) return false;
  impl_->MakeCurrent();
  return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

bool GraphicsDevice::ReadPixels(std::vector<uint8_t>& rgba) const {
  if (!impl_->ReadRaw(rgba)) return false;
  const size_t row = static_cast<size_t>(impl_->width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in. With a height of 5, rows 0 and 4 change places, then 1 and 3,
  // and the middle row 2 stays.
  for (int y = 0; y < impl_->height / 2; ++y) {
    uint8_t* a = rgba.data() + row * y;
    uint8_t* b = rgba.data() + row * (impl_->height - 1 - y);
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return true;
}

bool GraphicsDevice::SaveScreenshot(const std::string& path, std::string* error) const {
  std::vector<uint8_t> rgba;
  if (!impl_->ReadRaw(rgba)) {
    if (error) *error = "cannot read the frame back for " + path;
    return false;
  }
  return PngWriter::Write(path, impl_->width, impl_->height, rgba, true, error);
}

}  // namespace bl::gfx
