// The phone's share sheet, built step by step through the Java bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/share/Share.h"

namespace {

// Runs one share against a bridge that logs each call as text, then compares the whole log, so an
// added, missing or reordered call fails the test.
TEST(AndroidShare, BuildsTheSendIntentAndStartsItOnTheActivity) {
  auto java = std::make_shared<platform::RecordingJavaBridge>();
  platform::AndroidShare share(java);
  EXPECT_EQ(share.ShareText("Brenvolt", "https://example.org/app"), platform::ShareOutcome::SheetOpened);
  // JNI finds a method by its exact descriptor, so this has to name the overload taking two
  // strings and returning the Intent.
  const std::string extra = "putExtra(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
  // Numbers follow the order in which objects are obtained: the Intent is #1, the activity #5. The
  // setters also return an Intent, yet no number or release is logged for it. Releases run
  // backwards from #5, after startActivity has used #1.
  EXPECT_EQ(java->calls, (std::vector<std::string>{
                             "#1 = new android.content.Intent",
                             "#2 = android.content.Intent.ACTION_SEND",
                             "#1.setAction(Ljava/lang/String;)Landroid/content/Intent;(#2)",
                             "#1.setType(Ljava/lang/String;)Landroid/content/Intent;(\"text/plain\")",
                             "#3 = android.content.Intent.EXTRA_SUBJECT",
                             "#1." + extra + "(#3, \"Brenvolt\")",
                             "#4 = android.content.Intent.EXTRA_TEXT",
                             "#1." + extra + "(#4, \"https://example.org/app\")",
                             "#5 = activity",
                             "#5.startActivity(Landroid/content/Intent;)V(#1)",
                             "release #5",
                             "release #4",
                             "release #3",
                             "release #2",
                             "release #1",
                         }));
}

// Holds only in a build where System() has no Java bridge to give.
TEST(AndroidShare, NoBridgeOnTheDesktop) { EXPECT_EQ(platform::JavaBridge::System(), nullptr); }

}  // namespace
