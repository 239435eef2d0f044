package com;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.DataLine;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.SourceDataLine;
import javax.sound.sampled.TargetDataLine;
import javax.sound.sampled.UnsupportedAudioFileException;

/**
 * Voice clips, as 8 kHz mono mu-law: a byte a sample, eight kilobytes a second. They are recorded from the
 * microphone, or from the sound file that "--microphone" names, which is read at the pace of a real one, and played
 * through the speakers; "--speaker" names a file that receives what is played, as a WAV, in their place.
 */
final class Voice {
    static final float RATE = 8000f;
    private static final AudioFormat PCM = new AudioFormat(RATE, 16, 1, true, false);
    private static final AudioFormat ULAW = new AudioFormat(AudioFormat.Encoding.ULAW, RATE, 8, 1, 1, RATE, false);
    private static final int CHUNK = 800;  // samples: a tenth of a second
    private static final long CHUNK_MILLIS = 100;

    private static Thread recorder;
    private static volatile boolean recording;
    private static ByteArrayOutputStream clip = new ByteArrayOutputStream();

    private Voice() {}

    // ---- Recording

    static synchronized void startRecording() {
        if (recorder != null) return;
        recording = true;
        clip = new ByteArrayOutputStream();
        recorder = new Thread(Voice::record, "voice-recorder");
        recorder.setDaemon(true);
        recorder.start();
    }

    /** Stops the recorder; unless cancelled, the clip goes to the game. */
    static void endRecording(boolean cancelled) {
        Thread running;
        synchronized (Voice.class) {
            running = recorder;
            recorder = null;
        }
        if (running == null) return;
        recording = false;
        try {
            running.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        byte[] bytes = clip.toByteArray();
        if (cancelled || bytes.length == 0) return;
        int seconds = Math.round(bytes.length / RATE);
        DesktopHost.post(() -> InvokeHelper.SendVoiceData(bytes, bytes.length, seconds));
    }

    private static void record() {
        String file = DesktopHost.option("microphone");
        try (Source source = file != null ? new FileSource(new File(file)) : new LineSource()) {
            short[] samples = new short[CHUNK];
            while (recording) {
                int count = source.read(samples);
                if (count < 0) break;
                byte[] encoded = new byte[count];
                long sum = 0;
                for (int i = 0; i < count; ++i) {
                    encoded[i] = encode(samples[i]);
                    sum += (long) samples[i] * samples[i];
                }
                clip.write(encoded, 0, count);
                int level = count == 0 ? 0 : (int) Math.min(100, Math.sqrt((double) sum / count) * 100 / 8192);
                DesktopHost.post(() -> InvokeHelper.PassVolume(level));
            }
            // A file that ran out keeps the recorder waiting for the release, as silence would.
            while (recording) Thread.sleep(CHUNK_MILLIS);
        } catch (Exception e) {
            System.err.println("voice: no recording: " + e.getMessage());
        }
    }

    /** Samples at 8 kHz, mono; -1 at the end. */
    private interface Source extends AutoCloseable {
        int read(short[] into) throws IOException, InterruptedException;

        @Override
        void close() throws IOException;
    }

    private static final class LineSource implements Source {
        private final TargetDataLine line;
        private final byte[] bytes = new byte[CHUNK * 2];

        LineSource() throws LineUnavailableException {
            line = AudioSystem.getTargetDataLine(PCM);
            line.open(PCM);
            line.start();
        }

        @Override
        public int read(short[] into) {
            int read = line.read(bytes, 0, bytes.length);
            for (int i = 0; i < read / 2; ++i) into[i] = (short) ((bytes[2 * i] & 0xFF) | (bytes[2 * i + 1] << 8));
            return read / 2;
        }

        @Override
        public void close() {
            line.stop();
            line.close();
        }
    }

    /** A sound file, mixed down to one channel and sampled again at 8 kHz, delivered in real time. */
    private static final class FileSource implements Source {
        private final short[] samples;
        private int next;

        FileSource(File file) throws IOException, UnsupportedAudioFileException {
            try (AudioInputStream original = AudioSystem.getAudioInputStream(file)) {
                AudioFormat from = original.getFormat();
                AudioFormat pcm = new AudioFormat(from.getSampleRate(), 16, from.getChannels(), true, false);
                try (AudioInputStream decoded = AudioSystem.getAudioInputStream(pcm, original)) {
                    samples = resample(decoded.readAllBytes(), from.getChannels(), from.getSampleRate());
                }
            }
        }

        @Override
        public int read(short[] into) throws InterruptedException {
            if (next >= samples.length) return -1;
            Thread.sleep(CHUNK_MILLIS);
            int count = Math.min(into.length, samples.length - next);
            System.arraycopy(samples, next, into, 0, count);
            next += count;
            return count;
        }

        @Override
        public void close() {}

        private static short[] resample(byte[] bytes, int channels, float rate) {
            int frames = bytes.length / (2 * channels);
            int count = (int) ((long) frames * RATE / rate);
            short[] out = new short[count];
            for (int i = 0; i < count; ++i) {
                int frame = (int) Math.min(frames - 1, (long) i * (long) rate / (long) RATE);
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    int at = 2 * (frame * channels + c);
                    sum += (short) ((bytes[at] & 0xFF) | (bytes[at + 1] << 8));
                }
                out[i] = (short) (sum / channels);
            }
            return out;
        }
    }

    // ---- Playback

    static void play(byte[] voice, int length) {
        byte[] bytes = java.util.Arrays.copyOf(voice, Math.max(0, Math.min(length, voice.length)));
        Thread player = new Thread(() -> {
            try {
                playNow(bytes);
            } catch (Exception e) {
                System.err.println("voice: no playback: " + e.getMessage());
            }
            DesktopHost.post(InvokeHelper::PlayVoiceEndCallback);
        }, "voice-player");
        player.setDaemon(true);
        player.start();
    }

    private static void playNow(byte[] ulaw) throws Exception {
        String speaker = DesktopHost.option("speaker");
        if (speaker != null) {
            try (AudioInputStream stream = new AudioInputStream(new java.io.ByteArrayInputStream(ulaw), ULAW, ulaw.length)) {
                AudioSystem.write(stream, AudioFileFormat.Type.WAVE, new File(speaker));
            }
            Thread.sleep((long) (ulaw.length * 1000 / RATE));
            return;
        }
        byte[] pcm = new byte[ulaw.length * 2];
        for (int i = 0; i < ulaw.length; ++i) {
            short sample = decode(ulaw[i]);
            pcm[2 * i] = (byte) sample;
            pcm[2 * i + 1] = (byte) (sample >> 8);
        }
        try {
            SourceDataLine line = AudioSystem.getSourceDataLine(PCM);
            line.open(PCM);
            line.start();
            line.write(pcm, 0, pcm.length);
            line.drain();
            line.close();
        } catch (LineUnavailableException | IllegalArgumentException e) {
            // No speakers: the clip takes its time all the same.
            Thread.sleep((long) (ulaw.length * 1000 / RATE));
        }
    }

    // ---- G.711 mu-law

    private static final int BIAS = 0x84;
    private static final int CLIP = 32635;

    static byte encode(short sample) {
        int value = sample;
        int sign = (value >> 8) & 0x80;
        if (sign != 0) value = -value;
        if (value > CLIP) value = CLIP;
        value += BIAS;
        int exponent = 7;
        for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
        int mantissa = (value >> (exponent + 3)) & 0x0F;
        return (byte) ~(sign | (exponent << 4) | mantissa);
    }

    static short decode(byte encoded) {
        int value = ~encoded & 0xFF;
        int sign = value & 0x80;
        int exponent = (value >> 4) & 0x07;
        int mantissa = value & 0x0F;
        int sample = (((mantissa << 3) + BIAS) << exponent) - BIAS;
        return (short) (sign != 0 ? -sample : sample);
    }
}
