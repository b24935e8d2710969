/*
 * Implements the scalar, vector and rotation helpers as functions without stored state; SmoothDamp
 * keeps its state in the caller's velocity. The angle helpers build on Repeat, and the rotation
 * builders on Normalized, whose zero result for tiny vectors they turn into the identity. Angles
 * go in and out in degrees and become radians only around the trigonometric calls.
 */
#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace engine::math {

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = glm::length(d);
    // The EPSILON test also keeps the division below away from a zero distance.
    if (dist <= maxDistanceDelta || dist < EPSILON) return target;
    return current + d / dist * maxDistanceDelta;
}

// Floor rather than truncation makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 =
// 330. length must be positive.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a sawtooth of twice the length: for t = 5 and length 3, Repeat gives 5 and the result is 3
// - |5 - 3| = 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Takes the short way round: from 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Steps towards current + delta, not target, to keep to the short way; the result can leave
    // [0, 360), as 350 towards 20 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The floor avoids dividing by zero and keeps an infinite maxSpeed times smoothTime from
    // becoming NaN.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance limits the speed; the target moves along with it so that current -
    // target still equals change.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the real target or began on it: the output lands there and the
    // velocity becomes zero.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return out;
}

float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector3 Normalized(const Vector3& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0);
}
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float m = glm::length(v);
    return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    // Dividing by the squared length lets n have any length.
    float sq = glm::dot(n, n);
    if (sq < EPSILON) return v;
    return v - n * (glm::dot(v, n) / sq);
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float dot = Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * RAD2DEG;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    // The axis picks the sign: from +z to +x about +y gives +90.
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0 ? -a : a;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (SqrMagnitude(n) < EPSILON) return kIdentity;
    return glm::angleAxis(degrees * DEG2RAD, n);
}

Quaternion Euler(const Vector3& d) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

Vector3 EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix R = Ry * Rx * Rz; recover x from R[2][1] (row 1, column 2 in glm's column-major).
    glm::mat3 m = glm::mat3_cast(q);
    // m[c][r]: column c, row r.
    float sx = -m[2][1];
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Away from the poles cos x is positive and cancels inside both atan2 calls; near them those
    // entries vanish, so the other branch is needed.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // Values a hair below a full turn, such as a tiny negative angle plus 360, read as 0.
        if (deg >= 359.9999f) deg = 0.0f;
        return deg;
    };
    return {wrap(x * RAD2DEG), wrap(y * RAD2DEG), wrap(z * RAD2DEG)};
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    Vector3 f = Normalized(forwardIn);
    if (SqrMagnitude(f) < EPSILON) return kIdentity;
    Vector3 r = glm::cross(upIn, f);
    if (SqrMagnitude(r) < EPSILON) {
        // Looking straight along up: any right vector perpendicular to forward will do.
        r = glm::cross(std::fabs(f.z) < 0.9f ? kForward : kRight, f);
    }
    r = Normalized(r);
    Vector3 u = glm::cross(f, r);
    // The quaternion conversion needs perpendicular unit columns, which the normalised cross
    // products provide.
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the dot is the cosine of half the
    // angle, hence the doubling.
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * RAD2DEG;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (SqrMagnitude(a) < EPSILON || SqrMagnitude(b) < EPSILON) return kIdentity;
    return glm::rotation(a, b);
}

Matrix4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so points
    // are scaled, then rotated, then moved.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.0f);
    return m;
}

}  // namespace engine::math
