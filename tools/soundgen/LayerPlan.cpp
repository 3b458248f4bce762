/*
 * Reads one tone, noise or impulses layer into a LayerPlan, filling in defaults and checking
 * ranges. ReadLayerPlan takes the common fields and leaves the source, envelope, filters and
 * modulations to helpers. Each nested object is closed with finish() by whoever reads it, which
 * catches misspelt keys at every level. Random numbers are drawn as they are read, so moving one
 * read past another changes how existing recipes sound.
 */
#include "tools/soundgen/LayerPlan.h"

#include <algorithm>

#include <fmt/format.h>

namespace soundgen {
namespace {

// The fallback goes through the same lookup as a written value, so it must be one of `names`. An
// unknown name throws.
template <class T>
T Choose(Params& p, std::string_view key, std::string_view fallback,
         std::initializer_list<std::pair<std::string_view, T>> names) {
    const std::string name = p.text(key, fallback);
    for (const auto& [n, value] : names)
        if (n == name) return value;
    p.fail(fmt::format("'{}' cannot be \"{}\"", key, name));
}

Modulation ReadModulation(Params p, double maxDepth) {
    Modulation m{p.number("rate", 0.0, 0.0, 2000.0), p.number("depth", 0.0, 0.0, maxDepth)};
    p.finish();
    return m;
}

FilterPlan ReadFilter(Params& p, double length, double pitch) {
    FilterPlan f;
    f.type = Choose<FilterType>(p, "type", "lowpass",
                                {{"lowpass", FilterType::Lowpass},
                                 {"highpass", FilterType::Highpass},
                                 {"bandpass", FilterType::Bandpass},
                                 {"peak", FilterType::Peak}});
    f.freq = p.number("freq", 1000.0, 10.0, 20000.0) * pitch;
    // The default is taken back to its value before pitch, since the range check covers defaults
    // too: 15000 Hz at pitch 2 would otherwise be rejected as 30000. Without "freqEnd" the filter
    // therefore stays put.
    f.freqEnd = p.number("freqEnd", f.freq / pitch, 10.0, 20000.0) * pitch;
    f.glide = p.number("glide", length, 0.0, 1e3);
    f.q = p.number("q", 0.707, 0.05, 100.0);
    f.gainDb = p.number("gain", 0.0, -48.0, 48.0);
    p.finish();
    return f;
}

// `loop` means that the layer itself is periodic. Its attack and release then default to zero, as
// a fade would leave a dip at every join; other layers get 2 ms and 5 ms to soften their edges.
Envelope ReadEnvelope(Params p, double length, bool loop) {
    Envelope e;
    e.length = length;
    e.attack = p.number("attack", loop ? 0.0 : 0.002, 0.0, 1e3);
    e.decay = p.number("decay", 0.0, 0.0, 1e3);
    e.release = p.number("release", loop ? 0.0 : 0.005, 0.0, 1e3);
    for (Params& point : p.objects("points")) {
        e.points.emplace_back(point.number("t", 0.0), point.number("v", 1.0, 0.0, 10.0));
        point.finish();
    }
    p.finish();
    return e;
}

void ReadSourceFields(Params& p, LayerPlan& plan, double pitch) {
    if (plan.source == "tone") {
        plan.wave = Choose<Wave>(p, "wave", "sine",
                                 {{"sine", Wave::Sine},
                                  {"saw", Wave::Saw},
                                  {"square", Wave::Square},
                                  {"triangle", Wave::Triangle}});
        for (Params& partial : p.objects("partials")) {
            plan.partials.push_back({partial.number("ratio", 1.0, 0.01, 100.0), partial.number("gain", 1.0),
                                     partial.number("decay", 0.0, 0.0, 1e3)});
            partial.finish();
        }
        // One plain partial stands in for a missing list, as a tone with no partials would sum to
        // silence.
        if (plan.partials.empty()) plan.partials.push_back({});
    } else if (plan.source == "noise") {
        plan.color = Choose<NoiseColor>(
            p, "color", "white",
            {{"white", NoiseColor::White}, {"pink", NoiseColor::Pink}, {"brown", NoiseColor::Brown}});
    } else if (plan.source == "impulses") {
        plan.jitter = p.number("jitter", 0.0, 0.0, 1.0);
        plan.ampJitter = p.number("ampJitter", 0.0, 0.0, 1.0);
    } else {
        p.fail(fmt::format("unknown source \"{}\" (tone, noise, impulses, scatter, group)", plan.source));
    }
    // Noise does not read these keys, so a noise layer that has "freq" fails in finish(). Its two
    // frequencies stay at their equal defaults, which lets it count as periodic.
    if (plan.source != "noise") {
        plan.freq = p.number("freq", 440.0, 0.01, 20000.0) * pitch;
        plan.freqEnd = p.number("freqEnd", plan.freq / pitch, 0.01, 20000.0) * pitch;
        plan.glide = p.number("glide", plan.length, 0.0, 1e3);
    }
}

}  // namespace

LayerPlan ReadLayerPlan(Params& p, const RenderSettings& settings, double offset, double pitch, double gain,
                        double room) {
    LayerPlan plan;
    plan.source = p.text("source", "");
    plan.start = p.number("start", 0.0, 0.0, 1e3) + offset;
    // In a loop the mix also holds the tail, so `room` would be too long: a 4 s loop with a 2 s
    // tail has 6 s of room, but a layer from the start defaults to 4 s.
    const double fullLength = settings.loop ? settings.loopSeconds - plan.start : room - plan.start;
    plan.length = p.number("length", std::max(fullLength, 0.0), 0.0, 1e3);
    plan.ring = p.number("ring", 0.3, 0.0, 10.0);
    plan.gain = p.number("gain", 1.0, 0.0, 100.0) * gain;
    plan.drive = p.number("drive", 0.0, 0.0, 100.0);
    ReadSourceFields(p, plan, pitch);
    // Only a layer that fills the loop from its start at a constant base frequency can repeat
    // without a seam. This must be settled before the envelope is read, because its defaults
    // depend on it.
    plan.periodic = settings.loop && plan.start <= 0.0 && plan.length >= settings.loopSeconds &&
                    plan.freq == plan.freqEnd;
    plan.envelope = ReadEnvelope(p.object("env"), plan.length, plan.periodic);
    for (Params& filter : p.objects("filters"))
        plan.filters.push_back(ReadFilter(filter, plan.length, pitch));
    plan.vibrato = ReadModulation(p.object("vibrato"), 1.0);
    plan.wander = ReadModulation(p.object("wander"), 1.0);
    plan.tremolo = ReadModulation(p.object("tremolo"), 1.0);
    plan.chop = ReadModulation(p.object("chop"), 1.0);
    plan.seed = p.rng().next();
    p.finish();
    return plan;
}

}  // namespace soundgen
