/*
 * Binds the keys used in feedback data to the members of FeedbackEntry; the key Kind fills the
 * member called Type, because Kind already names the enum.
 */
#include "platform/feedback/feedback_entry.h"
#include "platform/data/type_builder.h"

namespace tank {

void FeedbackEntry::Describe(TypeBuilder<FeedbackEntry>& type) {
    type.Field("Kind", &FeedbackEntry::Type)
        .Field("Clip", &FeedbackEntry::Clip)
        .Field("Volume", &FeedbackEntry::Volume)
        .Field("Haptic", &FeedbackEntry::Haptic)
        .Field("Target", &FeedbackEntry::Target)
        .Field("Punch", &FeedbackEntry::Punch)
        .Field("Duration", &FeedbackEntry::Duration)
        .Field("Effect", &FeedbackEntry::Effect)
        .Field("Intensity", &FeedbackEntry::Intensity);
}

}  // namespace tank
