package com.brenvolt.game;

import android.app.AlarmManager;
import android.app.Notification;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.SharedPreferences;
import android.os.Build;

import org.libsdl.app.SDLActivity;

/**
 * The phone's side of the game's reminders, called from the game through JNI: channels, an alarm
 * for each notification that posts it at its time (this receiver), its status and cancelling.
 * Scheduled and delivered ids are kept in the app's preferences, so they outlive the process.
 */
public final class Reminders extends BroadcastReceiver {
    // The answers of status(), as the game numbers them.
    private static final int UNKNOWN = 0;
    private static final int SCHEDULED = 1;
    private static final int DELIVERED = 2;

    private static final String PREFERENCES = "reminders";
    private static final String EXTRA_ID = "id";
    private static final String EXTRA_CHANNEL = "channel";
    private static final String EXTRA_TITLE = "title";
    private static final String EXTRA_TEXT = "text";

    private static Context context() {
        return SDLActivity.getContext().getApplicationContext();
    }

    private static SharedPreferences kept(Context context) {
        return context.getSharedPreferences(PREFERENCES, Context.MODE_PRIVATE);
    }

    private static NotificationManager manager(Context context) {
        return (NotificationManager) context.getSystemService(Context.NOTIFICATION_SERVICE);
    }

    // The game's importances: 0 low, 1 default, 2 high.
    private static int androidImportance(int importance) {
        if (importance <= 0) return NotificationManager.IMPORTANCE_LOW;
        return importance == 1 ? NotificationManager.IMPORTANCE_DEFAULT : NotificationManager.IMPORTANCE_HIGH;
    }

    private static PendingIntent alarm(Context context, int id, Intent intent, int flags) {
        return PendingIntent.getBroadcast(context, id, intent, flags | PendingIntent.FLAG_IMMUTABLE);
    }

    public static void registerChannel(String id, String name, String description, int importance) {
        if (Build.VERSION.SDK_INT < 26) return;
        NotificationChannel channel = new NotificationChannel(id, name, androidImportance(importance));
        channel.setDescription(description);
        manager(context()).createNotificationChannel(channel);
    }

    /** 1 when the alarm is set, 0 when refused (no such channel). */
    public static int schedule(int id, String channel, String title, String text, long fireMillis) {
        Context context = context();
        if (Build.VERSION.SDK_INT >= 26 && manager(context).getNotificationChannel(channel) == null) return 0;
        Intent intent = new Intent(context, Reminders.class)
                .putExtra(EXTRA_ID, id)
                .putExtra(EXTRA_CHANNEL, channel)
                .putExtra(EXTRA_TITLE, title)
                .putExtra(EXTRA_TEXT, text);
        AlarmManager alarms = (AlarmManager) context.getSystemService(Context.ALARM_SERVICE);
        alarms.set(AlarmManager.RTC_WAKEUP, fireMillis, alarm(context, id, intent, PendingIntent.FLAG_UPDATE_CURRENT));
        kept(context).edit().putInt(Integer.toString(id), SCHEDULED).apply();
        return 1;
    }

    public static int status(int id) {
        return kept(context()).getInt(Integer.toString(id), UNKNOWN);
    }

    /** Removes what was shown; what is still to come stays. */
    public static void cancelAllDisplayed() {
        Context context = context();
        manager(context).cancelAll();
        SharedPreferences.Editor editor = kept(context).edit();
        for (String id : kept(context).getAll().keySet()) {
            if (kept(context).getInt(id, UNKNOWN) == DELIVERED) editor.remove(id);
        }
        editor.apply();
    }

    public static void cancelAll() {
        Context context = context();
        AlarmManager alarms = (AlarmManager) context.getSystemService(Context.ALARM_SERVICE);
        for (String id : kept(context).getAll().keySet()) {
            Intent intent = new Intent(context, Reminders.class);
            PendingIntent pending = alarm(context, Integer.parseInt(id), intent, PendingIntent.FLAG_NO_CREATE);
            if (pending != null) alarms.cancel(pending);
        }
        manager(context).cancelAll();
        kept(context).edit().clear().apply();
    }

    /** The alarm: posts the notification and notes it as delivered. */
    @Override
    public void onReceive(Context context, Intent intent) {
        int id = intent.getIntExtra(EXTRA_ID, 0);
        Notification.Builder builder = Build.VERSION.SDK_INT >= 26
                ? new Notification.Builder(context, intent.getStringExtra(EXTRA_CHANNEL))
                : new Notification.Builder(context);
        Intent open = new Intent(context, BrenvoltActivity.class).setFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        builder.setSmallIcon(context.getApplicationInfo().icon)
                .setContentTitle(intent.getStringExtra(EXTRA_TITLE))
                .setContentText(intent.getStringExtra(EXTRA_TEXT))
                .setAutoCancel(true)
                .setContentIntent(PendingIntent.getActivity(context, id, open, PendingIntent.FLAG_IMMUTABLE));
        manager(context).notify(id, builder.build());
        kept(context).edit().putInt(Integer.toString(id), DELIVERED).apply();
    }
}
