#pragma once
// HTTPS requests that run beside the frame (HttpRequest), and the digest the cloud identity uses.
#include "platform/http/Digest.h"
#include "platform/http/HttpRequest.h"
