#pragma once
// The fish of one kind in the idle-arcade bucket: how many, and what one of them sells for.

namespace Brindle::IdleArcade {

struct BucketData {
  BucketData(int amount, int price) : Amount(amount), Price(price) {}

  int Amount = 0;
  int Price = 0;
};

}  // namespace Brindle::IdleArcade
