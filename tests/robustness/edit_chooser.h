#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace tallimo {

// Where the choices of an edit sequence come from: a seeded generator in the
// tests, the fuzzer's input bytes in the fuzzer. Each choice is a whole
// number below a bound.
class EditChooser {
public:
    virtual ~EditChooser() = default;
    // A number from 0 to bound - 1; bound is at least 1.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
    // True once the source has nothing more to say.
    virtual bool exhausted() const = 0;
};

// Choices read from bytes, one or two per choice, so that a fuzzer's
// mutations map onto nearby edit sequences. Past the end every choice is 0.
class ByteChooser : public EditChooser {
public:
    explicit ByteChooser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint32_t below(std::uint32_t bound) override {
        std::uint32_t value = take();
        if (bound > 256) {
            value = value << 8 | take();
        }
        if (bound > 65536) {
            value = value << 16 | take() << 8 | take();
        }
        return value % bound;
    }
    bool exhausted() const override { return position_ >= bytes_.size(); }

private:
    std::uint32_t take() { return exhausted() ? 0 : bytes_[position_++]; }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Choices from a seeded generator: the same seed gives the same sequence.
class RandomChooser : public EditChooser {
public:
    explicit RandomChooser(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t below(std::uint32_t bound) override {
        // Plain modulo: the slight bias does not matter, and unlike the
        // standard distributions it gives the same numbers everywhere.
        return static_cast<std::uint32_t>(generator_() % bound);
    }
    bool exhausted() const override { return false; }

private:
    std::mt19937 generator_;
};

} // namespace tallimo
