#pragma once
// The advertising service as the game sees it: started with a service key and a user id, it
// loads rewarded advertisements of an ad unit, tells whether one is ready and shows it.
// Everything it has to report comes through the events below, each with the ad unit id it
// concerns. Events are raised in the service's own step of the frame, on the game thread,
// never inside the call that caused them. The service key and the ad unit ids are settings
// of the build: an implementation never writes them to the log.
#include <string>

#include "engine/events/Event.h"

namespace engine {

class AdService {
public:
    using UnitEvent = Event<const std::string&>;

    virtual ~AdService() = default;

    // The service attached to the current world, or null when it has none.
    static AdService* Current();

    virtual void SetServiceKey(std::string key) = 0;
    virtual void SetUserId(std::string userId) = 0;
    // Starts the service; onInitialized follows.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Asks for a rewarded advertisement of the unit: onLoaded or onLoadFailed follows.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    // Shows the unit's loaded advertisement: onDisplayed, then onRewardReceived and onHidden
    // when it has played; onDisplayFailed when it cannot be shown.
    virtual void Show(const std::string& adUnitId) = 0;
    // The service's own screen for developers: how it is set up and what it holds.
    virtual void ShowDeveloperScreen() = 0;

    Event<> onInitialized;
    UnitEvent onLoaded;
    UnitEvent onLoadFailed;
    UnitEvent onDisplayed;
    UnitEvent onClicked;
    UnitEvent onRevenuePaid;
    UnitEvent onHidden;
    UnitEvent onDisplayFailed;
    UnitEvent onRewardReceived;
};

}  // namespace engine
