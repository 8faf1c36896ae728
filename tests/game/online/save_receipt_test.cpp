// Receipts of the saves with the backend: a receipt taken while changes are queued covers the
// batch of the next flush and every one before it; it settles SAVED once all of them were stored,
// FAILED once one was not (a batch is never sent again) or saving stopped.
#include <gtest/gtest.h>

#include "tests/game/online/online_fixture.h"

namespace korvane {
namespace {

using testing::FixtureSystem;
using testing::Reply;

class SaveReceiptTest : public testing::OnlineFixture {
protected:
    testing::ScriptedDelays delays;
    FixtureSystem dice{ETableName::Dice};
    FixtureSystem formation{ETableName::Formation};
};

TEST_F(SaveReceiptTest, AReceiptSettlesWithTheBatchesBeforeItAndAFailedBatchFailsTheLaterOnes)
{
    transport->SetResponder(nullptr);
    transport->Push(engine::net::ScriptedReply::Reply(200, Reply()));
    transport->Push(engine::net::ScriptedReply::Reply(250, Reply())); // answered, not stored

    dice.record.Value = 1;
    network->Save(dice);
    const SaveReceipt first = network->ReceiptForQueued(); // for the flush of this frame
    runner->Step(1);
    formation.record.Value = 2;
    network->Save(formation);
    const SaveReceipt second = network->ReceiptForQueued();
    EXPECT_EQ(first.Outcome(), ESaveOutcome::PENDING);
    ASSERT_TRUE(StepUntil([&] { return first.IsSettled(); }, 3.0));
    EXPECT_EQ(first.Outcome(), ESaveOutcome::SAVED);
    ASSERT_TRUE(StepUntil([&] { return second.IsSettled(); }, 3.0));
    EXPECT_EQ(second.Outcome(), ESaveOutcome::FAILED);
    EXPECT_EQ(NetworkController::SaveBatches().stored, 1);
    EXPECT_EQ(NetworkController::SaveBatches().failed, 1);

    // Nothing queued: the receipt covers the batches handed over, one of which failed.
    EXPECT_EQ(network->ReceiptForQueued().Outcome(), ESaveOutcome::FAILED);
}

TEST_F(SaveReceiptTest, WithNothingHandedOverAReceiptIsSavedAtOnceAndOnceSavingStoppedItFails)
{
    EXPECT_EQ(network->ReceiptForQueued().Outcome(), ESaveOutcome::SAVED);

    network->Save(dice);
    const SaveReceipt waiting = network->ReceiptForQueued();
    network->StopSaving(); // a load failed before the flush
    EXPECT_EQ(waiting.Outcome(), ESaveOutcome::FAILED);
    EXPECT_EQ(network->ReceiptForQueued().Outcome(), ESaveOutcome::FAILED);
    runner->StepSeconds(1.0);
    EXPECT_TRUE(transport->Requests().empty());
}

} // namespace
} // namespace korvane
