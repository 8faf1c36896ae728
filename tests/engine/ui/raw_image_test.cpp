/*
 * Checks that a raw image shows a shared texture through a UV rectangle, keeps that texture alive,
 * and takes part in raycasts by its own rectangle.
 */
#include "engine/ui/raw_image.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using RawImageTest = UiFixture;

TEST_F(RawImageTest, ShowsTheWholeTextureByDefaultAndIsHitLikeAnyGraphic)
{
    RawImage* picture = MakeGraphic<RawImage>("Picture", canvas, 100.0f, 100.0f, 200.0f, 100.0f);
    EXPECT_EQ(picture->Texture(), nullptr);
    EXPECT_EQ(picture->UvRect().Position(), Vector2::Zero());
    EXPECT_EQ(picture->UvRect().Size(), Vector2::One());

    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("Snapshot");
    picture->SetTexture(texture);
    // A start of 0.5 with width 0.5 selects the right half. The negative height must be stored as
    // given, not normalised, since it carries the flip.
    picture->SetUvRect(Rect(0.5f, 0.0f, 0.5f, -1.0f)); // the right half, flipped upside down
    texture.reset();
    ASSERT_NE(picture->Texture(), nullptr); // the image keeps its texture alive
    EXPECT_EQ(picture->Texture()->Name(), "Snapshot");
    EXPECT_EQ(picture->Texture()->Width(), 64);
    EXPECT_EQ(picture->UvRect().Position(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(picture->UvRect().Size(), (Vector2{0.5f, -1.0f}));

    // The image spans 100 to 300 by 100 to 200. The flipped UV rectangle changes what is drawn,
    // not where it is hit.
    EXPECT_THAT(Hits({150.0f, 150.0f}), ::testing::ElementsAre("Picture"));
    picture->SetRaycastTarget(false);
    EXPECT_THAT(Hits({150.0f, 150.0f}), ::testing::IsEmpty());
    picture->SetTexture(nullptr);
    EXPECT_EQ(picture->Texture(), nullptr);
}

} // namespace
} // namespace engine::test
