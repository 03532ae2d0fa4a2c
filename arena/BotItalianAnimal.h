#pragma once
// An arena bot ("BotItalian"): a navigation agent, a `WithHealth`, and an attack driver with hit
// volumes on its model. Without attack mode it roams the free area (a new point every 3 to 5 s;
// none during the team choice, when the controller sends it to the exit). In attack mode it
// hunts the nearest fighter of another team, attacks it within 3.5 units, and every 3 to 5 s
// makes a 1 to 2 s detour into a team zone. Once it may take a meme form: the human model is
// hidden and the meme's model, animator, hit volumes and attack driver take its place.

#include <string>

#include "platform/core/world.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine
class CharacterAttackController;
class ItalianMemGameController;
class WithHealth;

class BotItalianAnimal : public engine::component {
public:
    static constexpr const char* AnimalNameBombardio = "BombardinoCrocodilo";
    static constexpr const char* AnimalNameBallerina = "Ballerina";
    static constexpr const char* AnimalNameBober = "Bober";
    static constexpr const char* AnimalNameCapibara = "Capibara";
    static constexpr const char* AnimalNameAssasino = "Assasino";
    static constexpr const char* AnimalNameCrocodiloPineapple = "CrocodiloPineapple";
    static constexpr const char* AnimalNameFootera = "Footera";
    static constexpr const char* AnimalNameShark = "Shark";
    static constexpr const char* AnimalNameTrippiTroppa = "TrippiTroppa";
    static constexpr const char* AnimalNameTungSahur = "TungSahur";

    static constexpr float AttackDistance = 3.5f;

    bool isDie = false;
    engine::handle<engine::animator> animator;
    engine::handle<engine::nav_agent> agent;
    bool isJump = false;
    float jumpTimer = 0;
    engine::handle<engine::audio_source> StepSound, jumpSound;
    float _timerStep = 0;
    engine::handle<engine::object> WrapperToMeshBot;
    engine::handle<engine::audio_source> TransformSound;
    engine::handle<WithHealth> _withHealth;
    engine::handle<WithHealth> _withHealthPlayer;
    bool IsAttackMode = false;
    engine::handle<CharacterAttackController> _characterAttackController;
    engine::handle<engine::object> EnemyPointer;
    engine::handle<ItalianMemGameController> _italianMemGameController;
    engine::handle<engine::object> freeArea;
    bool canPlayStepSound = false;
    float _timerToFindNearestEnemy = 10;
    engine::handle<WithHealth> ToAttackEnemy;
    float _timerToSetDestination = 10;
    float _timerToCheckAttack = 10;
    float _timerAttackFromBegin = 10;
    float _timerToWalkRandomPlace = 0;
    float _timerToGetNextRandomPoint = 3;
    bool wasGoneToRandomPlace = false;
    float freeTimeWalkTimer = 0;
    bool wasTrasnformed = false;

    void start() override;
    void late_update() override;

    /// The one-time meme form; a missing template leaves the human model for good.
    void TransformToAnimal(const std::string& animalName);
    /// Waits 0.5 s, then gives `bot` the meme form if it still exists. The caller owns the routine.
    static engine::routine transformToAnimalWithDelat(engine::handle<BotItalianAnimal> bot, std::string animalName);
    /// The nearest living fighter of another team (the user only once the user has a team).
    WithHealth* GetNearestEnemy() const;

private:
    void AiStep(float dt);
    void AttackStep(float dt);
    void AnimationStep(float dt);
    void SetStepSounds(bool on);
};
