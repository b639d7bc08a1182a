#include "minigames/frame/shared/MonsterModelHolder.h"

#include "engine/render/Renderer.h"

namespace zibbo {

namespace {
const std::string HEAD_BONE = "root/hip/spine/chest/head";
const std::string HEAD_FOCUS = HEAD_BONE + "/HeadFocus";
}  // namespace

void MonsterModelHolder::AddModel(const Ref<Node>& modelMonster) {
    if (!modelMonster) {
        return;
    }
    const Ref<Node> placeholder = GetPlaceholder();
    modelMonster->SetParent(placeholder->Parent());
    modelMonster->SetSiblingIndex(0);
    modelMonster->SetPosition(placeholder->Position());
    modelMonster->SetEulerAngles(placeholder->EulerAngles());
    modelMonster->SetLocalScale(placeholder->LocalScale());
    const Ref<SortingGroup> group = modelMonster->Get<SortingGroup>();
    if (const Ref<SortingGroup> place = placeholder->Get<SortingGroup>(); place && group) {
        group->sortingLayer = place->sortingLayer;
        group->sortingOrder = place->sortingOrder;
    }
    anim = modelMonster->Get<Animator>();
    monsterHeadName = modelMonster->Child(0)->Name();

    // The scene's references point at the placeholder's marker, so that is the one to keep. It goes by its place on the
    // bone, since the model may still be in the pose of its last run.
    if (const Ref<Node> marker = placeholder->Find(HEAD_FOCUS)) {
        DestroyImmediate(modelMonster->Find(HEAD_FOCUS));
        const Ref<Node> head = modelMonster->Find(HEAD_BONE);
        headFocus = marker;
        headFocus->SetParent(head, !head);
    }
    OnModelAdded(modelMonster);
    Destroy(placeholder);
}

void MonsterModelHolder::SetPlay(const std::string& name) {
    anim->speed = 1;
    anim->Play(name);
}

void MonsterModelHolder::ResetPlay() {
    anim->Rebind();
    SetPlay(idleState);
}

}  // namespace zibbo
