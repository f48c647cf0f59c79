#pragma once

#include <vector>

#include "gameplay/tutorial/tutorial_steps_base.h"

namespace gm {

class Garage_ScrollController;

// The garage's part of the tutorial. It takes the run's step as it is and never stores it: only the map does.
class Tutorial_Garage : public TutorialSteps {
public:
    struct State : TutorialState {
        bool Next_onGiftBoxEnd = false; // the end of the presented reward advances
        bool ScrollOnEquipment_Enable = true;
        bool EquipmentPress = false; // the first press in each equipment category advances
    };

    std::vector<State> States;
    int stateStartForTest = 10; // the developers' key Q jumps here

    int CurrentStateID() const { return _currentStateID; }

    void OnClick_Button() override;
    void OnEquipmentPress();
    void OnGiftBoxTutorialEvent();

    static std::string LabelOf(int step);

private:
    void OnEnable() override;
    void OnFrame() override;
    void SetState();
    void Next();
    void ListenToEquipment(const Ref<Garage_ScrollController>& scroll);
    void OnEquipmentItemPress(int id);
    Routine FocusOnTheGadget(int step);
    Routine SetUpAfterTwoFrames(const State* state);
    void StepAsideForTheCards();
    void PassTheGiftsIfOpen();

    int _currentStateID = 0;
};

// The short tutorial of upgrading a car with cards, once a save, with steps of its own from 0.
class Tutorial_Garage_Cards : public TutorialSteps {
public:
    std::vector<TutorialState> States;

    void StartCardsTutorial();
    void OnClick_Button() override;
    // Its hint is up and its button can be pressed: the garage's own tutorial steps aside meanwhile.
    bool IsHintShown() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetState();
    Routine SetUpAfterTwoFrames(const TutorialState* state);

    int _currentStateID = 0;
    int _lastStateId = 0;
};

} // namespace gm
