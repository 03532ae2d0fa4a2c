#pragma once
// How the shell reaches the ads without depending on them: two small interfaces that the ads
// components implement and the shell finds by type at run time. Without them (no ads in the
// scene) the shell's requests do nothing.

/// The persistent ads hub: the paced interstitial and whether an ad is on screen.
class PacedAdHub {
public:
    virtual ~PacedAdHub() = default;
    /// Lets an interstitial through the hub's gap rule, or does nothing.
    virtual void AnimatorShowSmallNew() = 0;
    /// True while an ad is on screen (the menu then stays as it is).
    virtual bool IsAdShowing() const = 0;
};

/// A scene's interstitial manager (on the object "AppodealAdsManager").
class InterstitialRequests {
public:
    virtual ~InterstitialRequests() = default;
    /// Asks for an interstitial under the manager's own gap rule, and not sooner than
    /// `timeToShow` seconds after its last one (0: no extra minimum).
    virtual void ShowInterstitial(float timeToShow) = 0;
};
