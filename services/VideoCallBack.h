// The payload of "OnVideoCallBack" on the event bus; only Reward is ever raised.
#pragma once

enum class VideoCallBack { Start = 0, End = 1, Fail = 2, Reward = 3, Close = 4 };
