// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

namespace quindle {

// Uniform values in [0, 1) for dealing games. Tests inject a source that deals a chosen coin.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Called at the start of every deal.
    virtual void Randomize() = 0;
    virtual double Next() = 0;
};

}  // namespace quindle
