package com.brenvolt.game;

import android.Manifest;
import android.content.pm.PackageManager;
import android.os.Build;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's, loading SDL and the game, whose SDL_main runs the game. */
public class BrenvoltActivity extends SDLActivity {
    private static final int NOTIFICATION_PERMISSION_REQUEST = 1;

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    /**
     * Asks the player once whether the game may post its reminder (Android 13 and later ask the
     * player; earlier ones grant it with the install). Called by the game through JNI after the
     * player's first finished match, when a reminder to come back means something. The reminder
     * is scheduled at every start either way: without the permission Android drops it quietly.
     */
    public static void requestNotificationPermission() {
        if (Build.VERSION.SDK_INT < 33) return;
        final SDLActivity activity = (SDLActivity) getContext();
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            if (activity.checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS)
                    == PackageManager.PERMISSION_GRANTED) {
                return;
            }
            activity.requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS},
                    NOTIFICATION_PERMISSION_REQUEST);
        });
    }
}
