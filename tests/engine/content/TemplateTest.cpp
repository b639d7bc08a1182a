/*
 * Builds nodes from small YAML templates and checks what the loader makes of them: references,
 * parameters, overrides, error positions and the lifetime of shared assets. `Gadget` has a field
 * for each kind of value under test, and `SetUp` writes the templates that the tests then build by
 * name or copy. The JSON test at the end needs no fixture and uses the same field declarations on
 * a plain struct.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

enum class Mood { NONE = -1, CALM, WILD };

struct Link {
    Ref<Node> to;
    FIELDS(to)
};

class Taste : public Asset {
public:
    int sugar = 0;
    FIELDS(sugar)
};
ASSET(Taste)

class Gadget : public Component {
public:
    void SetCount(int value) { count = value; }

    int count = 0;
    std::string label;
    Mood mood = Mood::CALM;
    Ref<Gadget> other;
    std::vector<Link> links;
    Shared<Taste> taste;
    SceneCall call;
    FIELDS(count, label, mood, other, links, taste, call)
};
COMPONENT(Gadget)
ACTION(Gadget, SetCount)

class Templates : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("data/sweet.yaml", "{type: Taste, sugar: 9}");
        WriteAsset("templates/knob.yaml", "{params: {word: plain}, Gadget: {count: 1, label: 'a ${word} knob'}}");
        // Names itself, so building it must end in an error and not in endless nesting.
        WriteAsset("templates/loop.yaml", "use: loop");
        WriteAsset("templates/box.yaml", R"(
params: {word: round}
rect: {size: [200, 100]}
Gadget: {other: Knob, links: [{to: Knob}, {to: 'template:knob'}], call: Knob.SetCount(7), taste: sweet}
children:
  - {use: knob, name: Knob, word: $word, rect: {anchor: fill, margin: [10, 0, 30, 0]}})");
    }
};

TEST_F(Templates, ACopyPointsIntoItselfAndSharesWhatIsOutside) {
    const Ref<Gadget> first = Assets::Instantiate("box")->Get<Gadget>();
    const Ref<Gadget> second = Instantiate(first);
    EXPECT_EQ(second->other->node, second->node->Child(0));
    EXPECT_EQ(second->links[0].to, second->node->Child(0));
    // A reference to a template is not part of the copied tree, so it still points at the one
    // shared template.
    EXPECT_EQ(second->links[1].to, Assets::Template("knob"));
    EXPECT_EQ(second->taste, first->taste);
    // The call was bound to the first box's knob. In the copy it must reach the copy's knob, which
    // gets 7 while the first keeps its 1.
    second->call();
    EXPECT_EQ(second->other->count, 7);
    EXPECT_EQ(first->other->count, 1);
}

TEST_F(Templates, ParametersAndOverridesReachThroughNesting) {
    const Ref<Node> box =
        Build("- {use: box, word: red, with: {Knob: {Gadget: {mood: NONE}}}, children: [{name: Lid}]}");
    const Ref<Gadget> knob = box->Find("Knob")->Get<Gadget>();
    // `red` is handed to the box as `word`, passed on as `$word` to the knob, and put into its
    // label there.
    EXPECT_EQ(knob->label, "a red knob");
    EXPECT_EQ(knob->mood, Mood::NONE);
    EXPECT_EQ(knob->count, 1);
    // The box spans x from -100 to 100. Margins of 10 and 30 leave x from -90 and a width of 200 -
    // 10 - 30 = 160.
    EXPECT_EQ(knob->node->WorldMatrix().Apply(knob->node->Rect().Local()), (Rect{-90, -50, 160, 100}));
    EXPECT_TRUE(box->Find("Lid"));
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    for (const std::string fault :
         {"Gadget: {cuont: 1}", "Gadget: {count: many}", "Gadget: {mood: SAD}", "Gadget: {other: Nobody}",
          "Gadget: {taste: sour}", "use: nothing", "positon: [1, 2]", "rect: {anchor: middle}",
          "Gadget: {call: A.Explode}", "Gadget: ]"}) {
        EXPECT_THAT([&] { Build("- name: A\n  " + fault); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("test.yaml:2: ")))
            << fault;
    }
    EXPECT_THROW(Build("- use: loop"), ContentError);
}

TEST_F(Templates, AnAssetStaysUntilEveryLoadIsReleased) {
    // The returned pointer is dropped at once and `taste` is weak, so what keeps the asset alive
    // is the load itself. Two loads need two releases.
    const std::weak_ptr<Taste> taste = Assets::Load<Taste>("sweet");
    Assets::Release(Assets::Load<Taste>("sweet"));
    ASSERT_FALSE(taste.expired());
    Assets::Release(taste.lock());
    EXPECT_TRUE(taste.expired());
}

struct Pet {
    std::string name;
    float experience = 0.1F;
    Mood mood = Mood::WILD;
    std::optional<int> age;
    std::map<std::string, int> toys{{"ball", 2}};
    FIELDS(name, experience, mood, age, toys)
};

TEST(Json, BothFlavoursKeepTheDeclaredOrder) {
    const Pet pet{.name = "Zoë"};
    // Plain JSON writes an empty optional as 0 and leaves the map out, where the default flavour
    // writes null and the map. It also matches names by exact case, so `NAME` is not read into
    // `name` below.
    EXPECT_EQ(Json::Write(pet, Format::PlainJson), R"({"name":"Zoë","experience":0.1,"mood":1,"age":0})");
    EXPECT_EQ(Json::Write(pet), R"({"name":"Zoë","experience":0.1,"mood":1,"age":null,"toys":{"ball":2}})");
    EXPECT_EQ(Json::Read<Pet>(R"({"NAME":"Bo","extra":1})").name, "Bo");
    EXPECT_EQ(Json::Read<Pet>(R"({"NAME":"Bo"})", Format::PlainJson).name, "");
    EXPECT_THROW(Json::Read<Pet>(R"({"name":"Bo)"), ContentError);
}

}  // namespace
}  // namespace engine
