package com.busline.game;

import android.os.Build;
import android.os.Bundle;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

// SDL's activity, loading the game's libmain.so and calling SDL_main in it.
public class BuslineActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        // SDL_mixer, Bullet and SQLite are linked into libmain.so.
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // Draw under the notch too; the game keeps its HUD out of it with the insets it reads
        // from the DisplayCutout (src/platform/app/SystemInsetsAndroid.cpp).
        if (Build.VERSION.SDK_INT >= 28) {
            WindowManager.LayoutParams lp = getWindow().getAttributes();
            lp.layoutInDisplayCutoutMode =
                    WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
            getWindow().setAttributes(lp);
        }
    }
}
