/*
 * Renders one layer object of a recipe into the shared mix. AddLayer looks at "source": a scatter
 * or group works out times, pitches and gains for its children and hands each back to AddLayer, so
 * the two can nest. Other sources are read into a LayerPlan, and RenderPlan then makes the samples
 * one by one, LayerSource feeding FilterChain. The finished layer is normalised, driven and added
 * to the mix. Random draws come from generators seeded by the recipe, so the order of draws is
 * part of the result.
 */
#include "tools/soundgen/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "tools/soundgen/LayerPlan.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSweepStep = 16;  // samples between coefficient updates of a sweeping filter

// A rate that fits a whole number of times into the loop.
double FitLoop(double rate, const RenderSettings& settings) {
    // At least one cycle is kept, so a slow rate does not round down to zero. With a 4 s loop, 0.3
    // Hz is 1.2 cycles, rounded to 1, giving 0.25 Hz.
    const double cycles = std::max(1.0, std::round(rate * settings.loopSeconds));
    return cycles / settings.loopSeconds;
}

// Moves by equal ratios in equal times, then holds `to`: from 100 to 400 over 2 s passes 200 at 1
// s. Both ends must be above zero. A glide of zero jumps straight to the end value instead of
// dividing by it.
double GlideAt(double from, double to, double glide, double t) {
    if (from == to) return from;
    if (glide <= 0.0) return to;
    return from * std::pow(to / from, std::min(t / glide, 1.0));
}

// Generates the raw source and shapes it with envelope, tremolo and the gate.
class LayerSource {
public:
    LayerSource(const LayerPlan& plan, const RenderSettings& settings)
        : plan_(plan),
          sr_(settings.sampleRate),
          rng_(plan.seed),
          noise_(plan.color, plan.seed ^ 0x5DEECE66Dull),
          wander_(rng_, plan.wander.rate, plan.periodic ? settings.loopSeconds : plan.length + 1.0,
                  plan.periodic),
          vibratoRate_(plan.periodic ? FitLoop(plan.vibrato.rate, settings) : plan.vibrato.rate),
          tremoloRate_(plan.periodic ? FitLoop(plan.tremolo.rate, settings) : plan.tremolo.rate) {
        // Each partial is fitted to the loop on its own, because a whole number of cycles of the
        // base does not give whole cycles at a ratio such as 1.37.
        for (const Partial& partial : plan.partials) {
            oscillators_.emplace_back(plan.wave);
            double freq = plan.freq * partial.ratio;
            partialFreqs_.push_back(plan.periodic ? FitLoop(freq, settings) : freq);
        }
    }

    float next(double t) {
        // RenderPlan keeps calling after the layer's length is over; the zeros returned here let
        // the filters ring out.
        if (t >= plan_.length) return 0.0f;
        // gate() and source() both draw from `rng_`, so working out the level in its own statement
        // fixes which draws first.
        double level = plan_.envelope.at(t) * tremolo(t) * gate();
        return static_cast<float>(source(t) * level);
    }

private:
    // A factor on the starting frequency, shared by all partials so that they keep their ratios.
    // Glide, vibrato and wander multiply together, and the floor at zero stops deep modulation
    // from turning the frequency negative.
    double frequencyScale(double t) const {
        double scale = GlideAt(plan_.freq, plan_.freqEnd, plan_.glide, t) / plan_.freq;
        if (plan_.vibrato.depth > 0.0)
            scale *= 1.0 + plan_.vibrato.depth * std::sin(kTwoPi * vibratoRate_ * t);
        if (plan_.wander.depth > 0.0) scale *= 1.0 + plan_.wander.depth * wander_.at(t);
        return std::max(scale, 0.0);
    }

    double source(double t) {
        // Noise returns before the frequency scale is worked out, so glide, vibrato and wander do
        // not affect it.
        if (plan_.source == "noise") return noise_.next();
        const double scale = frequencyScale(t);
        if (plan_.source == "impulses") return impulse(plan_.freq * scale);
        double sum = 0.0;
        for (size_t i = 0; i < oscillators_.size(); ++i) {
            const Partial& partial = plan_.partials[i];
            double value = oscillators_[i].next(partialFreqs_[i] * scale, sr_) * partial.gain;
            if (partial.decay > 0.0) value *= std::exp(-t / partial.decay);
            sum += value;
        }
        return sum;
    }

    // Counts down in samples and returns a single non-zero sample when the count runs out. It
    // starts at zero, so the first call fires.
    double impulse(double rate) {
        untilImpulse_ -= 1.0;
        if (untilImpulse_ > 0.0) return 0.0;
        const double period = sr_ / std::max(rate, 0.01);
        // Adding to the leftover, rather than overwriting it, carries the fraction of a sample
        // forward: a steady period of 2.5 samples gives gaps of 3 and 2 in turn, so the rate does
        // not drift.
        untilImpulse_ += period * (1.0 + plan_.jitter * rng_.bipolar());
        untilImpulse_ = std::max(untilImpulse_, 1.0);
        return 1.0 - plan_.ampJitter * rng_.unit();
    }

    double tremolo(double t) const {
        if (plan_.tremolo.depth <= 0.0) return 1.0;
        // Only ever lowers the level: a depth of 0.4 swings it between 1 and 0.6.
        return 1.0 - plan_.tremolo.depth * (0.5 + 0.5 * std::sin(kTwoPi * tremoloRate_ * t));
    }

    // Random on/off stretches, eased over half a millisecond so they crackle, not pop.
    double gate() {
        if (plan_.chop.rate <= 0.0) return 1.0;
        if (--untilToggle_ <= 0.0) {
            // Each stretch draws its state afresh, so two in a row may be alike; that is what
            // makes the share of "on" time follow `depth`.
            gateOn_ = rng_.unit() < plan_.chop.depth;
            // Lengths are uniform from 0 to twice the mean. A rate of 10 at 22050 Hz gives up to
            // 4410 samples, 2205 on average.
            untilToggle_ = std::max(1.0, sr_ / plan_.chop.rate * 2.0 * rng_.unit());
        }
        const double ease = 1.0 - std::exp(-1.0 / (0.0005 * sr_));
        gateLevel_ += ((gateOn_ ? 1.0 : 0.0) - gateLevel_) * ease;
        return gateLevel_;
    }

    const LayerPlan& plan_;
    double sr_;
    // Must stay declared before `wander_`, whose constructor is handed it: members are initialised
    // in declaration order.
    Rng rng_;
    Noise noise_;
    SmoothNoise wander_;
    double vibratoRate_, tremoloRate_;
    std::vector<Oscillator> oscillators_;
    std::vector<double> partialFreqs_;
    double untilImpulse_ = 0.0;
    double untilToggle_ = 0.0;
    bool gateOn_ = false;
    double gateLevel_ = 0.0;
};

// Runs the filters in series, in recipe order. It refers to the plans without copying them, so
// they must outlive it.
class FilterChain {
public:
    FilterChain(const std::vector<FilterPlan>& plans, double sampleRate) : plans_(plans), sr_(sampleRate) {
        filters_.resize(plans.size());
        update(0.0);
    }
    float process(float x, size_t i, double t) {
        // `i` has to count up from 0 without gaps, or a sweep would miss its updates.
        if (i % kSweepStep == 0) update(t);
        for (Biquad& f : filters_) x = f.process(x);
        return x;
    }

private:
    void update(double t) {
        for (size_t k = 0; k < plans_.size(); ++k) {
            const FilterPlan& p = plans_[k];
            // A filter that does not sweep gets its coefficients at time zero and keeps them.
            if (t > 0.0 && p.freq == p.freqEnd) continue;
            filters_[k].set(p.type, GlideAt(p.freq, p.freqEnd, p.glide, t), p.q, p.gainDb, sr_);
        }
    }
    const std::vector<FilterPlan>& plans_;
    double sr_;
    std::vector<Biquad> filters_;
};

void Normalize(std::vector<float>& samples, double peak) {
    float top = 0.0f;
    for (float s : samples) top = std::max(top, std::abs(s));
    // A silent layer is left alone, as scaling it would divide by zero.
    if (top < 1e-9f) return;
    const float scale = static_cast<float>(peak / top);
    for (float& s : samples) s *= scale;
}

void Drive(std::vector<float>& samples, double drive) {
    if (drive <= 0.0) return;
    // Dividing by tanh(drive) keeps a peak of 1 at 1 while quieter samples rise: with a drive of
    // 2, 0.5 becomes about 0.79. This counts on Normalize having run first.
    const double norm = 1.0 / std::tanh(drive);
    for (float& s : samples) s = static_cast<float>(std::tanh(drive * s) * norm);
}

void RenderPlan(const LayerPlan& plan, const RenderSettings& settings, std::vector<float>& mix) {
    const double sr = settings.sampleRate;
    const auto first = static_cast<size_t>(std::lround(plan.start * sr));
    if (first >= mix.size() || plan.length <= 0.0) return;
    // Covers the length plus `ring` seconds for filter tails, cut off where the mix ends.
    const size_t count =
        std::min(mix.size() - first, static_cast<size_t>((plan.length + plan.ring) * sr) + 1);
    std::vector<float> layer(count);
    LayerSource source(plan, settings);
    FilterChain filters(plan.filters, sr);
    for (size_t i = 0; i < count; ++i) {
        const double t = i / sr;
        layer[i] = filters.process(source.next(t), i, t);
    }
    // Every layer is scaled to peak 1 first, so a recipe's gains read as relative peaks.
    Normalize(layer, 1.0);
    Drive(layer, plan.drive);
    for (size_t i = 0; i < count; ++i) mix[first + i] += static_cast<float>(layer[i] * plan.gain);
}

// A cloud of short events: each one a fresh reading of "event" (or a random pick of
// "events"), so every {"rand": ...} inside is drawn again per event.
void AddScatter(Params& p, const RenderSettings& settings, double offset, double pitch, double gain,
                std::vector<float>& mix) {
    const double room = mix.size() / double(settings.sampleRate);
    const double start = p.number("start", 0.0, 0.0, 1e3) + offset;
    const double length = p.number("length", std::max(room - start, 0.0), 0.0, 1e3);
    const int count = p.integer("count", 10, 0, 10000);
    const bool even = p.text("spread", "random") == "even";
    const double bias = p.number("bias", 1.0, 0.05, 20.0);
    const double fade = p.number("fade", 0.0, 0.0, 1e3);
    const double gainJitter = p.number("gainJitter", 0.0, 0.0, 1.0);
    const double pitchJitter = p.number("pitchJitter", 0.0, 0.0, 0.95);
    const double timeJitter = p.number("timeJitter", 0.0, 0.0, 10.0);
    const double layerGain = p.number("gain", 1.0, 0.0, 100.0) * gain;
    std::vector<const nlohmann::json*> events;
    // Pointers to the JSON are kept, not Params, because each event needs a new reader to draw its
    // random values again.
    if (p.has("event")) events.push_back(&p.object("event").json());
    for (Params& e : p.objects("events")) events.push_back(&e.json());
    // Checked before the test for missing events, so a misspelt "event" is reported as an unknown
    // key.
    p.finish();
    if (events.empty()) p.fail("a scatter needs \"event\" or \"events\"");
    // A generator of its own takes one draw from the recipe's, so changing "count" does not shift
    // the random values of later layers.
    Rng rng(p.rng().next());
    for (int i = 0; i < count; ++i) {
        const double u = even ? (count > 1 ? i / double(count - 1) : 0.0) : rng.unit();
        // A bias above 1 crowds events towards the start: with 2, the halfway event lands a
        // quarter of the way in. Jitter could push an early event below zero, which RenderPlan
        // could not turn into a sample index.
        const double at = std::max(0.0, start + length * std::pow(u, bias) + timeJitter * rng.bipolar());
        const double eventPitch = pitch * (1.0 + pitchJitter * rng.bipolar());
        double eventGain = layerGain * (1.0 - gainJitter * rng.unit());
        if (fade > 0.0) eventGain *= std::exp(-(at - start) / fade);
        const nlohmann::json& spec = *events[rng.next() % events.size()];
        // Each event also has its own generator, so a further "rand" inside one event leaves the
        // others as they were.
        Rng eventRng(rng.next());
        Params event(spec, fmt::format("{}.event#{}", p.where(), i), eventRng);
        AddLayer(event, settings, at, eventPitch, eventGain, mix);
    }
}

// Layers sounding together as one, e.g. the click and the thump of one footfall.
void AddGroup(Params& p, const RenderSettings& settings, double offset, double pitch, double gain,
              std::vector<float>& mix) {
    const double start = p.number("start", 0.0, 0.0, 1e3) + offset;
    const double groupGain = p.number("gain", 1.0, 0.0, 100.0) * gain;
    std::vector<Params> layers = p.objects("layers");
    p.finish();
    if (layers.empty()) p.fail("a group needs \"layers\"");
    for (Params& layer : layers) AddLayer(layer, settings, start, pitch, groupGain, mix);
}

}  // namespace

void AddLayer(Params& layer, const RenderSettings& settings, double offset, double pitch, double gain,
              std::vector<float>& mix) {
    const nlohmann::json& source =
        layer.json().contains("source") ? layer.json()["source"] : nlohmann::json();
    if (source == "scatter" || source == "group") {
        // The value is already known; reading it marks the key as used, or finish() would reject
        // it.
        layer.text("source", "");
        (source == "scatter" ? AddScatter : AddGroup)(layer, settings, offset, pitch, gain, mix);
        return;
    }
    const double room = mix.size() / double(settings.sampleRate);
    const LayerPlan plan = ReadLayerPlan(layer, settings, offset, pitch, gain, room);
    RenderPlan(plan, settings, mix);
}

}  // namespace soundgen
