// Built for Android only: the rest of the game never sees JNI.
#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include "platform/app/SystemInsets.h"

namespace bl::app {
namespace {

// Calls a method taking no arguments; a missing method (an older Android) or a Java exception
// gives nullptr and leaves no exception pending.
jobject CallObject(JNIEnv* env, jobject target, const char* name, const char* signature) {
  if (!target) return nullptr;
  jclass cls = env->GetObjectClass(target);
  jmethodID m = env->GetMethodID(cls, name, signature);
  jobject out = m ? env->CallObjectMethod(target, m) : nullptr;
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return nullptr;
  }
  return out;
}

bool CallInt(JNIEnv* env, jobject target, const char* name, int& out) {
  jclass cls = env->GetObjectClass(target);
  jmethodID m = env->GetMethodID(cls, name, "()I");
  out = m ? env->CallIntMethod(target, m) : 0;
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return false;
  }
  return m != nullptr;
}

}  // namespace

bool ReadSystemInsets(glm::vec4& px) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env || env->PushLocalFrame(16) != 0) return false;
  // activity.getWindow().getDecorView().getRootWindowInsets().getDisplayCutout()
  jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
  jobject window = CallObject(env, activity, "getWindow", "()Landroid/view/Window;");
  jobject decor = CallObject(env, window, "getDecorView", "()Landroid/view/View;");
  jobject insets = CallObject(env, decor, "getRootWindowInsets", "()Landroid/view/WindowInsets;");
  jobject cutout = CallObject(env, insets, "getDisplayCutout", "()Landroid/view/DisplayCutout;");
  int l = 0, t = 0, r = 0, b = 0;
  const bool ok = cutout && CallInt(env, cutout, "getSafeInsetLeft", l) &&
                  CallInt(env, cutout, "getSafeInsetTop", t) &&
                  CallInt(env, cutout, "getSafeInsetRight", r) &&
                  CallInt(env, cutout, "getSafeInsetBottom", b);
  // Frees every local reference made above, the activity's too.
  env->PopLocalFrame(nullptr);
  if (ok) px = glm::vec4(l, t, r, b);
  return ok;
}

}  // namespace bl::app
#endif
