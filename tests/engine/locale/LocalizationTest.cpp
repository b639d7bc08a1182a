/*
 * Checks how localized labels choose their language and fill in arguments, and that
 * `Localization::FindFaults` reports incomplete entries. The last test runs the same search
 * without writing any texts of its own.
 */
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using LocalizationTest = EngineTest;
using testing::HasSubstr;

TEST_F(LocalizationTest, LabelFollowsTheLocaleAndFallsBackToEnglish) {
    WriteAsset("locales/menu.yaml", R"(hello: {en: "Hi {name}, level {level}", de: "{name} hat Stufe {level}"})");
    const Ref<Node> label = Build("- {Text: {}, LocalizedText: {key: menu/hello, arguments: {level: 1, name: x}}}");
    // An argument that looks like a placeholder must come out as it is: filled-in text is not
    // searched again.
    label->Get<LocalizedText>()->SetArgument("name", "{level}");
    Localization::Select(2);
    EXPECT_EQ(label->Get<Text>()->text, "{level} hat Stufe 1");
    Localization::Select(1);
    EXPECT_EQ(label->Get<Text>()->text, "Hi {level}, level 1");
    EXPECT_THROW(Build("- LocalizedText: {key: menu/typo}"), ContentError);
}

TEST_F(LocalizationTest, MissingTextsAndPlaceholdersAreFaults) {
    // German lacks the `{0}` that English has, and Italian is absent, so two reports are due.
    WriteAsset("locales/menu.yaml", R"(coins: {en: "{0} coins", fr: "{0} pièces", de: Münzen, es: "{0} monedas"})");
    EXPECT_THAT(Localization::FindFaults(),
                testing::ElementsAre(HasSubstr("other placeholders in de"), HasSubstr("has no it text")));
}

TEST(Content, EveryTextIsInAllFiveLanguages) {
    EXPECT_THAT(Localization::FindFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
