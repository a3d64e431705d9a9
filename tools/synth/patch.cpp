/*
 * Turns `instrument` and `layer` statements into patches, the lists of layers that notes are
 * rendered from. A layer starts from the defaults of its struct and overwrites just the values
 * that its statement gives. Instruments keeps a pointer to the patch that the last `instrument`
 * opened, and the layers that follow are appended there. A caller can aim that pointer at a patch
 * of its own, as the recipe reader does for a sound.
 */
#include "patch.h"

namespace Synth {

Layer Layer::Read(const Statement& statement) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"square", Wave::Square},
                                                   {"noise", Wave::Noise}};
    Layer layer;
    layer.wave = statement.Lookup(waves, statement.Word(0));
    // An option that is left out changes nothing, but asking for it marks its name as known. A new
    // option therefore needs a line here before RequireAllRead accepts it.
    statement.Numbers("gain", {&layer.gain});
    statement.Numbers("pan", {&layer.pan, &layer.panTravel});
    statement.Numbers("at", {&layer.start});
    statement.Numbers("for", {&layer.length});
    statement.Numbers("hz", {&layer.hz});
    statement.Numbers("semi", {&layer.semitones});
    statement.Numbers("unison", {&layer.voices, &layer.detuneCents});
    statement.Numbers("width", {&layer.pulseWidth});
    statement.Numbers("bend", {&layer.bend, &layer.bendTime});
    statement.Numbers("slide", {&layer.slide});
    statement.Numbers("vibrato", {&layer.vibratoRate, &layer.vibratoDepth, &layer.vibratoOnset});
    statement.Numbers("fm", {&layer.fmRatio, &layer.fmIndex, &layer.fmTime});
    statement.Numbers("env", {&layer.attack, &layer.decay, &layer.sustain, &layer.release});
    statement.Numbers("swell", {&layer.swell});
    statement.Numbers("tremolo", {&layer.tremoloRate, &layer.tremoloDepth});
    statement.Numbers("low", {&layer.lowPass});
    statement.Numbers("band", {&layer.bandPass});
    statement.Numbers("high", {&layer.highPass});
    statement.Numbers("q", {&layer.resonance});
    statement.Numbers("sweep", {&layer.sweep, &layer.sweepTime});
    statement.Numbers("open", {&layer.open});
    statement.Numbers("drive", {&layer.drive});
    statement.Numbers("crush", {&layer.crushRate});

    const float divisors[] = {layer.attack, layer.decay,     layer.release,   layer.bendTime,
                              layer.fmTime, layer.sweepTime, layer.resonance, layer.vibratoOnset};
    // The defaults are positive, but a script can write 0: `env=0` is refused because it sets the
    // attack.
    statement.Require(std::ranges::min(divisors) > 0, "times and the resonance must be above 0");
    statement.Require(layer.voices >= 1 && layer.start >= 0 && layer.length >= 0, "a number is too small");
    return layer;
}

bool Instruments::Read(const Statement& statement) {
    if (statement.keyword == "instrument") {
        // A map does not move its elements, so the pointer holds while other instruments are
        // added. Repeating a name empties that instrument and starts it again.
        open = &(patches[statement.Word(0)] = {});
        return true;
    }
    if (statement.keyword != "layer")
        return false;
    statement.Require(open, "a layer needs an instrument or a sound above it");
    open->push_back(Layer::Read(statement));
    return true;
}

} // namespace Synth
