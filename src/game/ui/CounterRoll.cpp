/*
 * Watches the source text once a frame and, when it changes from one whole number to another,
 * counts a second text between the two. LateUpdate notices the change and calls Begin, Show draws
 * each step while keeping the source transparent, and Stop gives back its alpha and hides the
 * overlay. The glint runs on a timer of its own, so it can outlast the count.
 */
#include "game/ui/CounterRoll.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

// The whole text must be a number that fits: "1,200", "+5" and an empty text all fail.
bool Parse(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

} // namespace

// Quadratic ease-out: from 100 to 200 at fraction 0.5, eased is 0.75 and the result 175.
int64_t CounterRoll::Between(int64_t from, int64_t to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const double eased = 1.0 - (1.0 - t) * (1.0 - t);
    return from +
           static_cast<int64_t>(std::llround((static_cast<double>(to) - static_cast<double>(from)) * eased));
}

void CounterRoll::OnEnable() {
    if (fromZero && _known) {
        int64_t value = 0;
        if (Parse(_seen, value)) Begin(0, value);
    }
}

// A count cut short leaves the true number in sight.
void CounterRoll::OnDisable() {
    Stop();
    // Put at its end, so a glint cut short does not go on at the next showing.
    _sparkleTime = kSparkleSeconds;
    if (sparkle) sparkle->SetActive(false);
}

void CounterRoll::LateUpdate() {
    if (!source || !roll) return;
    const float step = scene().time().unscaledDeltaTime; // purchases happen in panels that stop the game
    if (source->text != _seen) {
        int64_t before = 0;
        int64_t after = 0;
        const bool numbers = Parse(_seen, before) && Parse(source->text, after);
        const bool first = !_known;
        _seen = source->text;
        _known = true;
        if (!numbers) {
            Stop();
        } else if (!first || fromZero) {
            // A count under way goes on from the number in sight.
            const int64_t from =
                fromZero ? 0 : (_rolling ? Between(_from, _to, _time / kRollSeconds) : before);
            // Caught halfway from 100 to 200, a change to 300 starts at 175, so the number does
            // not jump.
            Begin(from, after);
            // A fall restarts the glint whatever sparkleOnGain says; a rise needs the flag.
            if (!first && (after < before || sparkleOnGain)) _sparkleTime = 0.0f;
        }
    } else if (_rolling) {
        _time += step;
    }
    if (_rolling) {
        if (_time >= kRollSeconds)
            Stop();
        else
            Show(_time / kRollSeconds);
    }
    if (sparkle) {
        // Capped so that t ends at exactly 1, which turns the glint off.
        _sparkleTime = std::min(_sparkleTime + step, kSparkleSeconds);
        const float t = _sparkleTime / kSparkleSeconds;
        const bool lit = t < 1.0f;
        if (sparkle->activeSelf() != lit) sparkle->SetActive(lit);
        if (lit) {
            // Half a sine wave: the size grows from 0 to 1.2 at t = 0.5 and shrinks back.
            const float size = std::sin(t * 3.14159265f) * 1.2f;
            sparkle->transform.localScale = {size, size, 1.0f};
            sparkle->transform.localRotation = t * 90.0f;
        }
    }
}

void CounterRoll::Begin(int64_t from, int64_t to) {
    // During a count the source's alpha is the zero written by Show, so it is saved only when none
    // is running.
    if (!_rolling) _sourceAlpha = source->color.a;
    roll->fontSize = source->fontSize;
    roll->align = source->align;
    roll->bold = source->bold;
    roll->outlineColor = source->outlineColor;
    roll->outlineWidth = source->outlineWidth;
    roll->shrinkToFit = source->shrinkToFit;
    _rolling = true;
    _from = from;
    _to = to;
    _time = 0.0f;
    Show(0.0f);
}

void CounterRoll::Stop() {
    if (!_rolling) return;
    _rolling = false;
    if (source) source->color.a = _sourceAlpha;
    if (roll) roll->gameObject().SetActive(false);
}

void CounterRoll::Show(float rollFraction) {
    // Whoever recolours the source meanwhile (a price turning red) is heard when the count ends.
    if (source->color.a > 0.0f) _sourceAlpha = source->color.a;
    source->color.a = 0.0f;
    Color look = source->color;
    look.a = _sourceAlpha;
    roll->color = look;
    roll->text = std::to_string(Between(_from, _to, rollFraction));
    if (!roll->gameObject().activeSelf()) roll->gameObject().SetActive(true);
}

} // namespace fm
